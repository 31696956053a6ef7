// Two wobble-rooms processes share one room directory in a redis-server the test starts.
#include <gtest/gtest.h>

#include <filesystem>

#include "net/RecordingPeer.h"
#include "server/TestProcess.h"

namespace wr::test {
namespace cluster_test {

using namespace std::chrono_literals;

constexpr const char* kRedisServer = "/usr/bin/redis-server";

// Each test gets its own redis-server and two rooms processes that use it as their directory.
// Members are destroyed in reverse order of declaration, so both servers go before the redis
// process they depend on.
class ClusterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kRedisServer)) GTEST_SKIP() << "redis-server is not installed";
    redisPort = FreeLoopbackPort(PortKind::Tcp);
    std::string port = std::to_string(redisPort);
    // Waits for the ready line because the servers are pointed at this port right afterwards. A
    // start that fails, for instance because another process took the port in the meantime, skips
    // the test instead of failing it.
    bool started = redis.Start({kRedisServer, "--port", port, "--bind", "127.0.0.1", "--save", "",
                                "--appendonly", "no", "--protected-mode", "yes"}) &&
                   redis.WaitForOutput("Ready to accept connections", 5s);
    if (!started) GTEST_SKIP() << "redis-server did not start: " << redis.output();
    std::string directory = "127.0.0.1:" + port;
    ASSERT_TRUE(first.Start({"--redis", directory})) << first.process.output();
    ASSERT_TRUE(second.Start({"--redis", directory})) << second.process.output();
  }

  TestProcess redis;
  std::uint16_t redisPort = 0;
  RoomsServer first, second;
};

TEST_F(ClusterTest, RandomJoinOnOneProcessFindsARoomHeldByTheOther) {
  RecordingPeer host, seeker;
  ASSERT_TRUE(host.ConnectTo(first.port, "eu", "Host"));
  ASSERT_TRUE(seeker.ConnectTo(second.port, "eu", "Seeker"));
  // Set before the join, so the property has to travel with the seeker to the process that holds
  // the room.
  seeker.client.SetPlayerProperties({{"skinIdPlayer", std::string("4")}});
  RoomOptions options;
  options.maxPeers = 2;
  options.properties = {{"maprule", std::string("public")}, {"mapcoe", 13}};
  // Both properties are listed for the lobby; the random joins below filter on mapcoe.
  options.lobbyKeys = {"maprule", "mapcoe"};
  host.client.CreateRoom("", options);
  // Stops on a refusal as well, so the next assert reports it without waiting for the timeout.
  ASSERT_TRUE(PumpUntil({&host}, [&] { return host.hasJoined || host.createFailure; }));
  ASSERT_TRUE(host.hasJoined);

  seeker.client.JoinRandomRoom({{"mapcoe", 13}}, 2);
  // Waits for both sides, since the checks below also look up the seeker in the host's own list of
  // peers.
  ASSERT_TRUE(PumpUntil({&host, &seeker},
                        [&] { return (seeker.hasJoined && !host.entered.empty()) || seeker.randomFailure; }));
  ASSERT_TRUE(seeker.hasJoined);
  EXPECT_EQ(seeker.client.room()->name, host.client.room()->name);
  EXPECT_EQ(seeker.client.localActor(), 2);
  // The seeker arrived on the holder's process as the same player.
  const RoomPeer* arrived = host.client.FindPeer(2);
  ASSERT_NE(arrived, nullptr);
  EXPECT_EQ(arrived->nickname, "Seeker");
  EXPECT_EQ(arrived->properties.at("skinIdPlayer"), wire::PropertyValue(std::string("4")));
  EXPECT_FALSE(seeker.disconnectCause.has_value());

  // Full now: the directory no longer offers it to a third peer on either process.
  RecordingPeer late;
  ASSERT_TRUE(late.ConnectTo(second.port));
  late.client.JoinRandomRoom({{"mapcoe", 13}}, 2);
  ASSERT_TRUE(PumpUntil({&host, &seeker, &late}, [&] { return late.randomFailure || late.hasJoined; }));
  EXPECT_EQ(late.randomFailure, wire::ErrorCode::NoMatchFound);
  // A room's code is found across processes too.
  RecordingPeer byName;
  ASSERT_TRUE(byName.ConnectTo(second.port));
  // The room holds two and is full, so the host leaves to make a place. The seeker must have seen
  // it go before the third peer asks for the room by name.
  host.client.LeaveRoom();
  ASSERT_TRUE(PumpUntil({&host, &seeker}, [&] { return host.hasLeft && !seeker.left.empty(); }));
  byName.client.JoinRoom(seeker.client.room()->name);
  ASSERT_TRUE(PumpUntil({&seeker, &byName}, [&] { return byName.hasJoined || byName.joinFailure; }));
  EXPECT_TRUE(byName.hasJoined);
}

}  // namespace cluster_test
}  // namespace wr::test

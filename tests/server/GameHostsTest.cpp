// One wobble-rooms process with a lobby and two game hosts: rooms are made on the game
// hosts, the lobby sends creators and joiners on to them, and counts everyone.
#include <gtest/gtest.h>

#include <algorithm>

#include "net/RecordingPeer.h"
#include "server/RawPeer.h"
#include "server/TestProcess.h"

namespace wr::test {
namespace game_hosts_test {

using namespace std::chrono_literals;

// Each test starts its own process with one lobby port and two game ports. The lobby is at
// server.port, and the game hosts are expected at the two ports after it.
class GameHostsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start({"--game-ports", "2", "--threads", "2"})) << server.process.output();
  }

  // Where the lobby sends a peer that asks for the room `name`.
  std::optional<std::uint16_t> LobbySendsJoinerTo(const std::string& name) {
    // A raw peer keeps the redirect as a plain message, while the client inside RecordingPeer
    // follows it to the game host. An empty result can mean that the connection failed or that no
    // redirect came within 300 ms.
    RawPeer asker;
    if (!asker.Connect(server.port)) return std::nullopt;
    asker.Send(wire::Hello{"wobble-rumble", "1", "eu"});
    asker.Send(wire::JoinRoom{name});
    asker.Pump(300ms);
    for (const auto& message : asker.received)
      if (const auto* redirect = std::get_if<wire::Redirect>(&message)) return redirect->port;
    return std::nullopt;
  }

  // Makes a public room for three and returns once the peer has joined it or was refused. EXPECT
  // does not stop the test, so callers assert hasJoined themselves before they use the room.
  RecordingPeer& CreateThroughLobby(RecordingPeer& peer, const std::string& nickname) {
    EXPECT_TRUE(peer.ConnectTo(server.port, "eu", nickname));
    RoomOptions options;
    options.maxPeers = 3;
    options.properties = {{"maprule", std::string("public")}};
    options.lobbyKeys = {"maprule"};
    peer.client.CreateRoom("", options);
    EXPECT_TRUE(PumpUntil({&peer}, [&] { return peer.hasJoined || peer.createFailure; }));
    return peer;
  }

  RoomsServer server;
};

TEST_F(GameHostsTest, TheLobbySendsACreatorOnAndTheRoomIsMadeThereAsAsked) {
  RecordingPeer host;
  CreateThroughLobby(host, "Host");
  ASSERT_TRUE(host.hasJoined);
  EXPECT_TRUE(host.hasCreated);
  EXPECT_EQ(host.client.localActor(), 1);
  EXPECT_EQ(host.client.room()->maxPeers, 3);
  EXPECT_EQ(host.client.room()->properties.at("maprule"), wire::PropertyValue(std::string("public")));
  EXPECT_FALSE(host.disconnectCause.has_value());

  // Asks the lobby again as a stranger would, so the answer shows where the room really is and not
  // just that its creator got in.
  std::optional<std::uint16_t> holder = LobbySendsJoinerTo(host.client.room()->name);
  ASSERT_TRUE(holder.has_value()) << "the lobby holds no rooms of its own";
  EXPECT_TRUE(*holder == server.port + 1 || *holder == server.port + 2) << *holder;
}

TEST_F(GameHostsTest, RoomsAreDealtToTheGameHostsInTurn) {
  RecordingPeer first, second;
  CreateThroughLobby(first, "First");
  CreateThroughLobby(second, "Second");
  ASSERT_TRUE(first.hasJoined && second.hasJoined);
  std::optional<std::uint16_t> a = LobbySendsJoinerTo(first.client.room()->name);
  std::optional<std::uint16_t> b = LobbySendsJoinerTo(second.client.room()->name);
  ASSERT_TRUE(a && b);
  // With two hosts dealt in turn, the second room cannot land where the first did. Only the
  // difference is checked, so it does not matter which host comes first.
  EXPECT_NE(*a, *b);
}

TEST_F(GameHostsTest, PeersJoiningThroughTheLobbyShareTheRoomAndItsStream) {
  RecordingPeer host, seeker;
  CreateThroughLobby(host, "Host");
  ASSERT_TRUE(host.hasJoined);
  ASSERT_TRUE(seeker.ConnectTo(server.port, "eu", "Seeker"));
  seeker.client.JoinRandomRoom({{"maprule", std::string("public")}}, 3);
  // The host may hear of the newcomer later than the seeker hears of its own join, and the host's
  // peer list is read below.
  ASSERT_TRUE(PumpUntil({&host, &seeker},
                        [&] { return (seeker.hasJoined && !host.entered.empty()) || seeker.randomFailure; }));
  ASSERT_TRUE(seeker.hasJoined);
  EXPECT_EQ(seeker.client.localActor(), 2);
  const RoomPeer* arrived = host.client.FindPeer(2);
  ASSERT_NE(arrived, nullptr);
  EXPECT_EQ(arrived->nickname, "Seeker");

  host.client.CreateObject("Player", {});
  // The pose is sent under the id the seeker received, so the creation has to reach the seeker
  // first.
  ASSERT_TRUE(PumpUntil({&host, &seeker}, [&] { return !seeker.created.empty(); }));
  wire::ObjectPose pose;
  pose.position = {1, 2, 3};
  host.client.SendState(seeker.created[0].id, pose);
  ASSERT_TRUE(PumpUntil({&host, &seeker}, [&] { return !seeker.states.empty(); }));
  EXPECT_EQ(seeker.states[0].pose.position, pose.position);
  EXPECT_EQ(seeker.states[0].sender, 1);

  // Both sit on a game host now; the lobby still counts them with whoever asks there.
  RecordingPeer counter;
  ASSERT_TRUE(counter.ConnectTo(server.port));
  counter.client.JoinLobby();
  ASSERT_TRUE(PumpUntil({&host, &seeker, &counter}, [&] { return counter.lobbyPlayers.has_value(); }));
  // Host, seeker and counter make 3. A lobby that counted only its own connections would say 1.
  EXPECT_EQ(*counter.lobbyPlayers, 3u);
}

}  // namespace game_hosts_test
}  // namespace wr::test

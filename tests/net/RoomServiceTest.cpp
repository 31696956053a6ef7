// The client against the real wobble-rooms process on a loopback port.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>

#include "net/RecordingPeer.h"
#include "server/TestProcess.h"

namespace wr::test {
namespace room_service_test {

using wire::ErrorCode;
using wire::ObjectPose;
using wire::Properties;

// The map number is stored as an integer, and its type matters when a random join filters on it.
// With the default size of 2, one guest fills the room.
RoomOptions PublicRoom(std::int32_t map, std::uint8_t maxPeers = 2) {
  RoomOptions o;
  o.maxPeers = maxPeers;
  o.properties = {{"maprule", std::string("public")}, {"mapcoe", map}};
  o.lobbyKeys = {"maprule", "mapcoe"};
  return o;
}

// The framework builds a new fixture for each test, so each gets its own service process and room
// names can be reused between tests. The peers are locals of the test bodies and are gone before
// the server is.
class RoomServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()) << server.process.output(); }

  // `peer` creates a room and waits until it is in it.
  void Create(RecordingPeer& peer, const std::string& name, const RoomOptions& options) {
    peer.client.CreateRoom(name, options);
    // Waiting for failure as well lets a refused request fail the test quickly rather than by
    // time-out. The creator is also a member, so both the created and the joined event must have
    // come by the time this ends.
    ASSERT_TRUE(PumpUntil({&peer}, [&] { return peer.hasJoined || peer.createFailure; }));
    ASSERT_TRUE(peer.hasCreated);
  }
  void Join(RecordingPeer& peer, const std::string& name) {
    peer.client.JoinRoom(name);
    // Just the joining peer is serviced here. A test that looks at what the others saw of the join
    // has to pump them afterwards.
    ASSERT_TRUE(PumpUntil({&peer}, [&] { return peer.hasJoined || peer.joinFailure; }));
    ASSERT_TRUE(peer.hasJoined);
  }

  RoomsServer server;
};

TEST_F(RoomServiceTest, PrivateRoomIsJoinedByItsCodeAndPeersSeeEachOther) {
  RecordingPeer host, guest;
  ASSERT_TRUE(host.ConnectTo(server.port, "eu", "Host"));
  ASSERT_TRUE(guest.ConnectTo(server.port, "eu", "Guest"));
  // Set before there is a room: the properties must travel with the player into it, and the guest
  // reads them there from peer 1.
  host.client.SetPlayerProperties({{"skinIdPlayer", std::string("7")}});
  RoomOptions options;
  options.maxPeers = 4;
  options.isVisible = false;
  Create(host, "123456", options);
  Join(guest, "123456");

  // Join pumped the guest alone, so the host still has to receive the news of the arrival.
  ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return !host.entered.empty(); }));
  // Actor numbers count from 1 in order of joining, and the creator starts as master.
  EXPECT_EQ(host.client.localActor(), 1);
  EXPECT_EQ(guest.client.localActor(), 2);
  EXPECT_EQ(host.entered, std::vector<std::int32_t>{2});
  EXPECT_TRUE(host.client.isMasterClient());
  EXPECT_FALSE(guest.client.isMasterClient());
  const RoomPeer* seen = guest.client.FindPeer(1);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->nickname, "Host");
  EXPECT_EQ(seen->properties.at("skinIdPlayer"), wire::PropertyValue(std::string("7")));
  EXPECT_EQ(guest.client.room()->name, "123456");
  EXPECT_FALSE(guest.client.room()->isVisible);
  // A private room is not found by a random join.
  RecordingPeer stranger;
  // The stranger uses the default region, the same one as the host, so the miss comes from the
  // room being hidden and not from the region.
  ASSERT_TRUE(stranger.ConnectTo(server.port));
  stranger.client.JoinAnyRandomRoom();
  ASSERT_TRUE(PumpUntil({&stranger}, [&] { return stranger.randomFailure || stranger.hasJoined; }));
  EXPECT_EQ(stranger.randomFailure, ErrorCode::NoMatchFound);
}

TEST_F(RoomServiceTest, WrongCodeIsRoomNotFoundAndTheTakenNameIsRefused) {
  RecordingPeer host, guest;
  ASSERT_TRUE(host.ConnectTo(server.port));
  ASSERT_TRUE(guest.ConnectTo(server.port));
  Create(host, "222222", RoomOptions{});
  // Same length as the real code but with a space at the end, so a match by trimming or by prefix
  // would show up here.
  guest.client.JoinRoom("22222 ");
  ASSERT_TRUE(PumpUntil({&guest}, [&] { return guest.joinFailure || guest.hasJoined; }));
  EXPECT_EQ(guest.joinFailure, ErrorCode::RoomNotFound);
  // The same code in another region is another room.
  RecordingPeer elsewhere;
  ASSERT_TRUE(elsewhere.ConnectTo(server.port, "us"));
  elsewhere.client.JoinRoom("222222");
  ASSERT_TRUE(PumpUntil({&elsewhere}, [&] { return elsewhere.joinFailure || elsewhere.hasJoined; }));
  EXPECT_EQ(elsewhere.joinFailure, ErrorCode::RoomNotFound);
  // Back in the first region, where the host still holds the name. The failed join left the guest
  // connected and free to ask for a room.
  guest.client.CreateRoom("222222", RoomOptions{});
  ASSERT_TRUE(PumpUntil({&guest}, [&] { return guest.createFailure || guest.hasJoined; }));
  EXPECT_EQ(guest.createFailure, ErrorCode::RoomNameTaken);
}

// One row of the random-join table: the filter the seeker sends, whether the host's room is
// visible, and whether the join should succeed. The room itself is the same in each row, map 5
// with 2 places.
struct RandomJoinCase {
  const char* label;
  Properties expected;
  // 0 accepts a room of any size; another value must equal the room's own maximum.
  std::uint8_t expectedMaxPeers;
  bool roomVisible;
  bool joins;
};

class RandomJoinTest : public RoomServiceTest, public ::testing::WithParamInterface<RandomJoinCase> {};

TEST_P(RandomJoinTest, FindsOnlyAnOpenVisibleRoomThatMatches) {
  const RandomJoinCase& c = GetParam();
  RecordingPeer host, seeker;
  ASSERT_TRUE(host.ConnectTo(server.port));
  ASSERT_TRUE(seeker.ConnectTo(server.port));
  RoomOptions options = PublicRoom(5);
  options.isVisible = c.roomVisible;
  // An empty name leaves the choice to the service, which is why the name is read back from the
  // host below.
  Create(host, "", options);
  EXPECT_FALSE(host.client.room()->name.empty());  // the service picked one
  seeker.client.JoinRandomRoom(c.expected, c.expectedMaxPeers);
  ASSERT_TRUE(PumpUntil({&host, &seeker}, [&] { return seeker.hasJoined || seeker.randomFailure; }));
  // A row that expects no join must also get the right code, so some other error can't pass as a
  // miss.
  EXPECT_EQ(seeker.hasJoined, c.joins);
  if (c.joins)
    EXPECT_EQ(seeker.client.room()->name, host.client.room()->name);
  else
    EXPECT_EQ(seeker.randomFailure, ErrorCode::NoMatchFound);
}

// Exactly what the host's room offers. The rows that should miss differ from it in one respect:
// map 6 for 5, the text "5" for the number, or size 10 for 2.
const Properties kPublicMap5 = {{"maprule", std::string("public")}, {"mapcoe", 5}};
INSTANTIATE_TEST_SUITE_P(
    Filters, RandomJoinTest,
    ::testing::Values(RandomJoinCase{"AnyRoom", {}, 0, true, true},
                      RandomJoinCase{"SameMapAndSize", kPublicMap5, 2, true, true},
                      RandomJoinCase{"RuleOnly", {{"maprule", std::string("public")}}, 0, true, true},
                      RandomJoinCase{
                          "OtherMap", {{"maprule", std::string("public")}, {"mapcoe", 6}}, 2, true, false},
                      RandomJoinCase{"TextForNumber", {{"mapcoe", std::string("5")}}, 0, true, false},
                      RandomJoinCase{"OtherSize", kPublicMap5, 10, true, false},
                      RandomJoinCase{"Invisible", {}, 0, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RoomServiceTest, FullRoomIsNotJoinedAndMasterHidesItAndLoadsTheSceneForAll) {
  RecordingPeer a, b, c;
  ASSERT_TRUE(a.ConnectTo(server.port));
  ASSERT_TRUE(b.ConnectTo(server.port));
  ASSERT_TRUE(c.ConnectTo(server.port));
  Create(a, "", PublicRoom(9));
  b.client.JoinRandomRoom({{"mapcoe", 9}}, 2);
  // Both sides must have seen the join before the third peer tries, so that the room is surely
  // full with its 2 places.
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.hasJoined && !a.entered.empty(); }));
  c.client.JoinRoom(a.client.room()->name);
  ASSERT_TRUE(PumpUntil({&c}, [&] { return c.joinFailure.has_value() || c.hasJoined; }));
  EXPECT_EQ(c.joinFailure, ErrorCode::RoomFull);

  // Only the master may hide the room or load a scene for it.
  b.client.LoadSceneForRoom(3);
  // The refusal is awaited before the master acts. Had scene 3 been passed on, it would show up in
  // the lists compared below, which must hold 9 alone.
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.otherFailure.has_value(); }));
  EXPECT_EQ(b.otherFailure, ErrorCode::NotMaster);
  // Hiding goes out before the scene. The wait below watches just the scenes, so the visibility
  // check on b counts on the earlier request having taken effect by then.
  a.client.SetRoomVisible(false);
  a.client.LoadSceneForRoom(9);
  // The master gets the scene event too, not just the other peer.
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.scenes.size() == 1 && b.scenes.size() == 1; }));
  EXPECT_EQ(a.scenes, std::vector<std::int32_t>{9});
  EXPECT_EQ(b.scenes, std::vector<std::int32_t>{9});
  EXPECT_FALSE(b.client.room()->isVisible);
}

TEST_F(RoomServiceTest, MasterLeavingHandsOverToTheNextPeerAndLeaverStaysConnected) {
  RecordingPeer a, b, c;
  // The joins below follow this order, so a, b and c become actors 1, 2 and 3.
  for (RecordingPeer* p : {&a, &b, &c}) ASSERT_TRUE(p->ConnectTo(server.port));
  Create(a, "hand-over", RoomOptions{});
  Join(b, "hand-over");
  Join(c, "hand-over");
  a.client.LeaveRoom();
  // Both remaining peers must hear of the new master, and the leaver must have its own
  // confirmation, before any state is compared.
  ASSERT_TRUE(
      PumpUntil({&a, &b, &c}, [&] { return a.hasLeft && b.masters.size() == 1 && c.masters.size() == 1; }));
  EXPECT_EQ(b.masters, std::vector<std::int32_t>{2});
  EXPECT_EQ(c.left, std::vector<std::int32_t>{1});
  EXPECT_TRUE(b.client.isMasterClient());
  // Leaving a room ends the membership but not the connection, which is what lets this peer join
  // again below.
  EXPECT_TRUE(a.client.isConnected());
  EXPECT_FALSE(a.client.inRoom());
  // The leaver can come back; it gets a new actor number.
  a.ClearJoinResults();
  // Numbers 1 to 3 are used up and the freed 1 is not given out again, so the returning peer gets
  // 4.
  Join(a, "hand-over");
  EXPECT_EQ(a.client.localActor(), 4);
  // A dropped connection is a departure too.
  b.client.Disconnect();
  // c has now seen two handovers, to 2 and then to 3. The returned peer is in the room as number 4
  // but comes after c.
  ASSERT_TRUE(PumpUntil({&a, &c}, [&] { return c.masters.size() == 2; }));
  EXPECT_EQ(c.masters.back(), 3);
}

class ObjectCleanupTest : public RoomServiceTest, public ::testing::WithParamInterface<bool> {};

// Runs once with the flag on and once with it off. With cleanup the object goes when its owner
// leaves; without it the object stays in the room and is handed to later peers.
TEST_P(ObjectCleanupTest, LeavingOwnersObjectsAreKeptOrDroppedByTheRoomsFlag) {
  const bool cleanup = GetParam();
  RecordingPeer owner, other, late;
  for (RecordingPeer* p : {&owner, &other, &late}) ASSERT_TRUE(p->ConnectTo(server.port));
  RoomOptions options;
  options.cleanupOnLeave = cleanup;
  Create(owner, "objects", options);
  Join(other, "objects");
  ObjectPose pose;
  pose.position = {1, 2, 3};
  // Created after the second peer is in, so both get it as a live event; the late peer below tests
  // the other path, where the object is already there.
  owner.client.CreateObject("Player", pose);
  ASSERT_TRUE(
      PumpUntil({&owner, &other}, [&] { return owner.created.size() == 1 && other.created.size() == 1; }));
  EXPECT_EQ(other.created[0].owner, 1);
  EXPECT_EQ(other.created[0].templateName, "Player");
  EXPECT_EQ(other.created[0].pose.position, pose.position);

  owner.client.LeaveRoom();
  ASSERT_TRUE(PumpUntil({&owner, &other}, [&] { return other.left.size() == 1; }));
  // A removal may arrive after the notice that the owner left. The extra 50 ms let it come in when
  // cleanup is on, and give a wrong one time to show when it is off.
  PumpFor({&other}, std::chrono::milliseconds(50));
  EXPECT_EQ(other.destroyed.size(), cleanup ? 1u : 0u);
  EXPECT_EQ(other.client.room()->objects.size(), cleanup ? 0u : 1u);
  // A peer joining later is given the objects that were kept.
  Join(late, "objects");
  // Checked straight after the join with no more pumping, so a kept object must have been
  // delivered by the time the join is reported.
  EXPECT_EQ(late.created.size(), cleanup ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Flag, ObjectCleanupTest, ::testing::Bool());

TEST_F(RoomServiceTest, StateStreamReachesTheOthersStampedWithTheOwner) {
  RecordingPeer owner, watcher;
  ASSERT_TRUE(owner.ConnectTo(server.port));
  ASSERT_TRUE(watcher.ConnectTo(server.port));
  Create(owner, "stream", RoomOptions{});
  Join(watcher, "stream");
  owner.client.CreateObject("Player", {});
  ASSERT_TRUE(PumpUntil({&owner, &watcher},
                        [&] { return owner.created.size() == 1 && watcher.created.size() == 1; }));
  std::uint32_t id = owner.created[0].id;
  ObjectPose pose;
  // A unit quaternion, as 0.6² + 0.8² = 1. It is compared exactly later, so the values must pass
  // through unchanged.
  pose.rotation = {0, 0.6f, 0, 0.8f};
  pose.animation = {1, 0, 2};
  // Sends up to 10 updates over about half a second and stops at the first one received, so the
  // test doesn't hang on a single update getting through.
  for (int frame = 0; frame < 10 && watcher.states.empty(); ++frame) {
    pose.position = {float(frame), 0, 0};
    owner.client.SendState(id, pose);
    PumpFor({&owner, &watcher}, std::chrono::milliseconds(50));  // 20 Hz
  }
  ASSERT_FALSE(watcher.states.empty());
  // The sender field must name the owner by its actor number, and the object must carry the same
  // id on both sides.
  EXPECT_EQ(watcher.states.back().sender, 1);
  EXPECT_EQ(watcher.states.back().objectId, id);
  EXPECT_EQ(watcher.states.back().pose.rotation, pose.rotation);
  EXPECT_EQ(watcher.states.back().pose.animation, pose.animation);
  EXPECT_TRUE(owner.states.empty());  // the owner is not sent its own stream
  // Someone else's object can be neither moved nor removed; its owner can remove it.
  watcher.client.SendState(id, ObjectPose{});
  watcher.client.DestroyObject(id);
  ASSERT_TRUE(PumpUntil({&owner, &watcher}, [&] { return watcher.otherFailure.has_value(); }));
  EXPECT_EQ(watcher.otherFailure, ErrorCode::NotOwner);
  EXPECT_TRUE(owner.states.empty());
  owner.client.DestroyObject(id);
  // One removal in total: the watcher's own refused request must not have added an entry.
  ASSERT_TRUE(PumpUntil({&owner, &watcher}, [&] { return watcher.destroyed.size() == 1; }));
  EXPECT_EQ(watcher.destroyed[0], id);
  EXPECT_TRUE(watcher.client.room()->objects.empty());
}

TEST_F(RoomServiceTest, MessagesToAllRunOnTheSenderToOthersDoNot) {
  RecordingPeer a, b;
  ASSERT_TRUE(a.ConnectTo(server.port));
  ASSERT_TRUE(b.ConnectTo(server.port));
  Create(a, "talk", RoomOptions{});
  Join(b, "talk");
  a.client.SendMessage("ChatIcon", {std::int32_t{1}, std::int32_t{4}}, MessageTarget::All);
  a.client.SendMessage("SetModularMap2OnOtherPlayer", {std::vector<std::int32_t>{0, 2, 1}},
                       MessageTarget::Others);
  b.client.SendMessage("ActiveCrown", {std::int32_t{2}, true}, MessageTarget::Others);
  // Two messages each: a has its own ChatIcon and b's ActiveCrown, and b has the two sent by a. A
  // sender that wrongly got its own message to Others would have a third or a different one in
  // these places.
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.messages.size() == 2 && a.messages.size() == 2; }));
  EXPECT_EQ(a.messages[0].name, "ChatIcon");  // run at once on the sender
  EXPECT_EQ(a.messages[1].name, "ActiveCrown");
  EXPECT_EQ(a.messages[1].sender, 2);
  // Arguments keep their type and position: the flag comes back as a bool and the list below as a
  // list in the same order.
  EXPECT_EQ(a.messages[1].args[1], wire::MessageArg(true));
  EXPECT_EQ(b.messages[0].sender, 1);
  EXPECT_EQ(b.messages[1].args[0], wire::MessageArg(std::vector<std::int32_t>{0, 2, 1}));
}

TEST_F(RoomServiceTest, DroppedPeerKeepsItsPlaceForThePlayerTimeToLive) {
  RecordingPeer a, b;
  ASSERT_TRUE(a.ConnectTo(server.port));
  ASSERT_TRUE(b.ConnectTo(server.port));
  RoomOptions options;
  // With this set, a dropped connection doesn't count as leaving until the time has run out.
  options.playerTtlMs = 400;
  Create(a, "ttl", options);
  Join(b, "ttl");
  b.client.Disconnect();
  // Half of the 400 ms: the peer is gone, yet its place must still be held, with no leave event
  // and the entry still found. The next wait then sees it go.
  PumpFor({&a}, std::chrono::milliseconds(200));
  EXPECT_TRUE(a.left.empty());
  EXPECT_NE(a.client.FindPeer(2), nullptr);
  ASSERT_TRUE(PumpUntil({&a}, [&] { return !a.left.empty(); }));
  EXPECT_EQ(a.left, std::vector<std::int32_t>{2});
}

TEST_F(RoomServiceTest, EmptyRoomLivesForItsTimeToLiveThenCloses) {
  RecordingPeer a, b;
  ASSERT_TRUE(a.ConnectTo(server.port));
  ASSERT_TRUE(b.ConnectTo(server.port));
  RoomOptions options;
  options.emptyRoomTtlMs = 1000;  // long enough for a loaded machine to join within it
  Create(a, "kept", options);
  a.client.LeaveRoom();
  ASSERT_TRUE(PumpUntil({&a}, [&] { return a.hasLeft; }));
  Join(b, "kept");  // still there while empty
  // The creator left before this join, so the newcomer to an empty room must be made master.
  EXPECT_TRUE(b.client.isMasterClient());
  b.client.LeaveRoom();
  ASSERT_TRUE(PumpUntil({&b}, [&] { return b.hasLeft; }));
  // 300 ms longer than the room's lifetime of 1000 ms, so it should have closed by now.
  PumpFor({&a, &b}, std::chrono::milliseconds(1300));
  a.client.JoinRoom("kept");
  // The condition asks the client whether it is in a room, since hasJoined is still true from the
  // creation above and would end the wait before the answer came.
  ASSERT_TRUE(PumpUntil({&a}, [&] { return a.joinFailure || a.client.inRoom(); }));
  EXPECT_EQ(a.joinFailure, ErrorCode::RoomNotFound);
  // The log names the room with its region in front, and proves the close itself, which the failed
  // join alone would not.
  EXPECT_TRUE(server.process.WaitForOutput("room closed eu/kept", std::chrono::seconds(1)));
}

TEST_F(RoomServiceTest, PerPeerLimitsAnswerWithTheirCodes) {
  RecordingPeer a, b;
  ASSERT_TRUE(a.ConnectTo(server.port));
  ASSERT_TRUE(b.ConnectTo(server.port));
  Create(a, "limits", RoomOptions{});
  a.ClearJoinResults();
  // Sent while still in the first room. The refusal must leave that membership intact, because the
  // objects below are created there.
  a.client.CreateRoom("second", RoomOptions{});  // one room at a time
  ASSERT_TRUE(PumpUntil({&a}, [&] { return a.createFailure.has_value(); }));
  EXPECT_EQ(a.createFailure, ErrorCode::AlreadyInRoom);
  RoomOptions tooBig;
  tooBig.maxPeers = 17;  // the service's default ceiling is 16
  b.client.CreateRoom("big", tooBig);
  ASSERT_TRUE(PumpUntil({&b}, [&] { return b.createFailure.has_value(); }));
  EXPECT_EQ(b.createFailure, ErrorCode::InvalidRequest);
  // One more than the limit: 32 are granted and the 33rd is refused.
  for (int i = 0; i < 33; ++i) a.client.CreateObject("Player", {});
  ASSERT_TRUE(PumpUntil({&a}, [&] { return a.otherFailure.has_value(); }));
  EXPECT_EQ(a.otherFailure, ErrorCode::ObjectLimitReached);
  // Counted as soon as the refusal is in, so the granted objects must have been reported before
  // it.
  EXPECT_EQ(a.created.size(), 32u);
}

TEST_F(RoomServiceTest, DifferentVersionIsRefusedWithAMessage) {
  RecordingPeer old;
  // The version has to be set before connecting, as it is judged when the connection is made.
  old.client.appVersion = "0.9";
  EXPECT_FALSE(old.ConnectTo(server.port));
  // ConnectTo also returns false on a time-out; this makes sure that a cause really arrived.
  ASSERT_TRUE(PumpUntil({&old}, [&] { return old.disconnectCause.has_value(); }));
  EXPECT_EQ(old.disconnectCause, DisconnectCause::Refused);
  // The reason has to name the version the client sent, so that it tells a player what was wrong.
  EXPECT_NE(old.disconnectReason.find("version 0.9"), std::string::npos) << old.disconnectReason;
  EXPECT_TRUE(server.process.WaitForOutput("refused", std::chrono::seconds(1)));
}

TEST_F(RoomServiceTest, LobbyCountsThePlayersOfTheRegion) {
  RecordingPeer a, b, c;
  ASSERT_TRUE(a.ConnectTo(server.port, "jp"));
  ASSERT_TRUE(b.ConnectTo(server.port, "jp"));
  ASSERT_TRUE(c.ConnectTo(server.port, "kr"));
  a.client.JoinLobby();
  ASSERT_TRUE(PumpUntil({&a}, [&] { return a.lobbyPlayers.has_value(); }));
  // b counts although it didn't join the lobby, and c doesn't, being in another region: the figure
  // covers the connected players of the region.
  EXPECT_EQ(*a.lobbyPlayers, 2u);
  b.client.Disconnect();
  // Gives the service time to notice the lost connection before the next count.
  PumpFor({&a}, std::chrono::milliseconds(50));
  // This answer lands in a field of its own, so the wait can't be satisfied by the earlier lobby
  // figure of 2.
  a.client.CountPlayers();
  ASSERT_TRUE(PumpUntil({&a}, [&] { return a.countedPlayers.has_value(); }));
  EXPECT_EQ(*a.countedPlayers, 1u);
}

TEST(RoomServiceCommandLine, HelpAndBadOptions) {
  TestProcess help;
  ASSERT_TRUE(help.Start({WR_ROOMS_EXE, "--help"}));
  EXPECT_TRUE(help.WaitForOutput("--max-peers-per-room", std::chrono::seconds(2)));
  // Five ways to be wrong: an unknown option, a value out of range, a missing value, an address
  // that can't be used and a limit set too high. Each must end the program rather than start it.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--bogus"},
                                       {"--port", "0"},
                                       {"--port"},
                                       {"--redis", "nowhere"},
                                       {"--max-peers-per-room", "65"}}) {
    bad.insert(bad.begin(), WR_ROOMS_EXE);
    std::string command;
    // Single quotes make the shell pass each part on as it stands; this works as long as no part
    // contains a single quote.
    for (const std::string& part : bad) command += "'" + part + "' ";
    // popen reads standard output alone, so errors are redirected into it to be counted below.
    FILE* pipe = popen((command + "2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof(buffer), pipe)) out += buffer;
    // pclose waits for the program and returns a wait status, from which the macro takes the exit
    // code. A program that wrongly kept running would block the read loop above.
    int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 2) << command;
    // One line break means one short message, without the whole help text after it.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  }
}

}  // namespace room_service_test
}  // namespace wr::test

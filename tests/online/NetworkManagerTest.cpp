// The session manager on a headless engine, against the real service and raw room clients
// standing in for the other players.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "data/TempDataDir.h"
#include "frontend/OnlineSessionHooks.h"
#include "frontend/WaitingRoom.h"
#include "match/GameManager.h"
#include "match/PlanceManager.h"
#include "match/Player.h"
#include "match/support/FakeMatchServices.h"
#include "net/RecordingPeer.h"
#include "online/NetworkManager.h"
#include "online/StringNetWork.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/storage/Storage.h"
#include "server/TestProcess.h"
#include "support/EngineFixture.h"

namespace wr::test {
namespace network_manager_test {

using namespace std::chrono_literals;

// A missing key gives -1, which lets an expectation fail with a readable value. A property holding
// a text instead of an integer makes std::get throw.
std::int32_t IntProperty(const RoomState& room, const char* key) {
  auto it = room.properties.find(key);
  return it == room.properties.end() ? -1 : std::get<std::int32_t>(it->second);
}

// Runs one manager against a service process of its own. The screen callbacks only record what
// they are told, in dialogs, roomsOpened and rows, so tests read those instead of a user
// interface.
class NetworkManagerTest : public EngineTest {
 protected:
  // Both regions lead to the same port, so a test can change region without a second service. The
  // settings file is written before the manager exists, so it is there whenever the manager reads
  // it.
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(server.Start()) << server.process.output();
    // The address comes from the data folder's settings, as in the game.
    Storage::WriteFileAtomic(Storage::PathOf("server_settings.json"),
                             R"({"defaultRegion": "eu", "regions": {"eu": "127.0.0.1:)" +
                                 std::to_string(server.port) + R"(", "us": "127.0.0.1:)" +
                                 std::to_string(server.port) + R"("}})");
    network = GameObject::Create("NetworkManager")->AddComponent<NetworkManager>();
    network->screens.showDialog = [this](const std::string& text) { dialogs.push_back(text); };
    network->screens.openRoom = [this] { ++roomsOpened; };
    network->screens.addRoomPeer = [this](const RoomPeer& peer) { rows.push_back(peer.actorNumber); };
    network->screens.isHomeScreen = [] { return true; };
  }

  // Steps the game's frames and services the other players until `done` or a timeout.
  bool RunUntil(const std::function<bool()>& done, std::initializer_list<RecordingPeer*> others = {}) {
    // The condition is tested before the deadline, so one that already holds costs no frame.
    auto deadline = Clock::now() + kWait;
    while (!done()) {
      if (Clock::now() > deadline) return false;
      Frames(1);
      // Raw clients have no frame loop: a peer left out of the list handles nothing that arrives
      // while this waits.
      for (RecordingPeer* peer : others) peer->client.Service();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  void LogIn() {
    network->LoginToMaster();
    ASSERT_TRUE(RunUntil([&] { return network->isNetworkGameRunning; }));
  }

  TempDataDir data;
  FakeMatchServices save;
  RoomsServer server;
  // Not owned by the fixture; it belongs to the scene's GameObject.
  NetworkManager* network = nullptr;
  std::vector<std::string> dialogs;
  int roomsOpened = 0;
  std::vector<std::int32_t> rows;
};

TEST_F(NetworkManagerTest, PrivateRoomByCodeShowsTheRoomScreenWithThePlayersOwnNameAndSkin) {
  LogIn();
  EXPECT_EQ(network->CurrentRegion(), "eu");
  network->CreateRoom();
  ASSERT_TRUE(RunUntil([&] { return roomsOpened == 1; }));
  EXPECT_TRUE(network->isPlayWithFriend);
  const RoomState& room = *network->client().room();
  int code = std::stoi(room.name);
  EXPECT_GE(code, 100000);
  EXPECT_LE(code, 999998);
  EXPECT_EQ(room.maxPeers, 4);
  EXPECT_FALSE(room.isVisible);

  // The friend joins second and so is actor 2, while the manager, which made the room, is actor 1.
  RecordingPeer friendPeer;
  ASSERT_TRUE(friendPeer.ConnectTo(server.port));
  friendPeer.client.JoinRoom(room.name);
  ASSERT_TRUE(RunUntil([&] { return !rows.empty(); }, {&friendPeer}));
  // Only the friend gets a row through this callback; the player's own number is not among them.
  EXPECT_EQ(rows, std::vector<std::int32_t>{2});
  const RoomPeer* host = friendPeer.client.FindPeer(1);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->nickname, "You");  // the league's last row
  // Skin and pet ids travel as texts, so an integer 3 would not compare equal.
  EXPECT_EQ(host->properties.at(StringNetWork::skinIdPlayer), wire::PropertyValue(std::string("3")));
  EXPECT_EQ(host->properties.at(StringNetWork::petIdPlayer), wire::PropertyValue(std::string("0")));
}

TEST_F(NetworkManagerTest, WrongCodeSaysRoomNotFound) {
  LogIn();
  // Five digits and a space cannot match a room code, which starts at 100000, and this service has
  // no rooms anyway.
  network->JoinRoom("12345 ");
  ASSERT_TRUE(RunUntil([&] { return !dialogs.empty(); }));
  EXPECT_EQ(dialogs, std::vector<std::string>{"Room not found!"});
}

TEST_F(NetworkManagerTest, AllMapsChoiceMakesARoomForABuiltMapAndTheMasterStartsItWhenFull) {
  LogIn();
  // Both choices must be set before the call that searches. The new service has no room to find,
  // so the search ends in a room made here.
  network->isPublicRoom = true;
  network->isJoinRandomMap = true;
  network->JoinAnyRandomRoom();
  ASSERT_TRUE(RunUntil([&] { return network->client().inRoom(); }));
  const RoomState& room = *network->client().room();
  std::int32_t map = IntProperty(room, StringNetWork::MAP_CODE);
  std::vector<int> built = NetworkManager::BuiltMapScenes();
  // The map is picked at random, so the test asks whether it is one of the built ones instead of
  // expecting a fixed number.
  EXPECT_NE(std::find(built.begin(), built.end(), map), built.end()) << map;
  EXPECT_EQ(room.maxPeers, 2);
  EXPECT_EQ(roomsOpened, 0);  // a public room opens no room screen

  RecordingPeer other;
  ASSERT_TRUE(other.ConnectTo(server.port));
  // The search has to name the rule, the map and the size of the waiting room to land in it. This
  // second peer fills the room of two, which sets off the start.
  other.client.JoinRandomRoom(
      {{StringNetWork::MAP_RULE_KEY, std::string("public")}, {StringNetWork::MAP_CODE, map}}, 2);
  // Waits for both sides: the other peer has been told the scene, and the game itself has loaded
  // it.
  ASSERT_TRUE(
      RunUntil([&] { return !other.scenes.empty() && SceneManager::activeSceneIndex() == map; }, {&other}));
  EXPECT_EQ(other.scenes, std::vector<std::int32_t>{map});
  // A started room is hidden, so later random searches pass it by.
  EXPECT_FALSE(other.client.room()->isVisible);
  EXPECT_EQ(NetworkManager::Instance, network);  // kept across the scene load
}

TEST_F(NetworkManagerTest, OnlineMapLooksForItsMapForTenAndTheWaitingScreenSeesTooFewPlayers) {
  // The arguments are the fewest players to start with, the room's size and the map, as the checks
  // on 5, 10 and 9 below show.
  network->SetOnlineMap(5, 10, 9);
  LogIn();  // joining the lobby goes on to the map's room at once
  ASSERT_TRUE(RunUntil([&] { return network->client().inRoom(); }));
  EXPECT_EQ(network->client().room()->maxPeers, 10);
  EXPECT_EQ(IntProperty(*network->client().room(), StringNetWork::MAP_CODE), 9);

  RecordingPeer other;
  ASSERT_TRUE(other.ConnectTo(server.port));
  other.client.JoinRandomRoom({{StringNetWork::MAP_CODE, 9}}, 10);
  ASSERT_TRUE(RunUntil([&] { return network->PlayersInRoom() == 2; }, {&other}));

  WaitingRoom waiting;
  // From here the waiting screen answers from the live session: 2 players present against a
  // minimum of 5.
  ConnectOnlineSession(waiting);
  EXPECT_TRUE(waiting.MapOnline());
  EXPECT_TRUE(waiting.NetworkGameRunning());
  EXPECT_EQ(waiting.playerCount(), 2);
  EXPECT_EQ(waiting.minPlayer(), 5);
  EXPECT_TRUE(waiting.isMasterClient());
  // Too few after the wait: the session is left and the map is played with bots.
  waiting.disconnect();
  EXPECT_FALSE(network->isNetworkGameRunning);
  EXPECT_FALSE(network->isMapOnline);
  EXPECT_FALSE(network->client().isConnected());
  // The other peer seeing the departure shows that the service was told, beyond the manager's own
  // flags being cleared.
  ASSERT_TRUE(RunUntil([&] { return !other.left.empty(); }, {&other}));
  // The size set for the online map stays for a later public room.
  EXPECT_EQ(network->maxPlayer, 10);
}

// There is no login and no frame is run: both requests must fail within the call itself, with the
// dialogs in the order of the calls.
TEST_F(NetworkManagerTest, RequestsWhileOfflineFailWithTheirDialog) {
  network->CreateRoom();
  network->JoinRoom("123456");
  EXPECT_EQ(dialogs, (std::vector<std::string>{"Create room fail!", "Room not found!"}));
}

TEST_F(NetworkManagerTest, LoggingInAgainWhileOnlineGoesOnToTheOnlineMap) {
  LogIn();
  // The map is chosen after the first login, so that login had no map to go on to.
  network->SetOnlineMap(5, 10, 13);
  network->LoginToMaster();
  ASSERT_TRUE(RunUntil([&] { return network->client().inRoom(); }));
  EXPECT_EQ(IntProperty(*network->client().room(), StringNetWork::MAP_CODE), 13);
}

// One service holds both regions but counts them apart: the local peer in us does not show in the
// count for eu.
TEST_F(NetworkManagerTest, ChangingRegionConnectsThereAndCountsItsPlayers) {
  RecordingPeer local;
  ASSERT_TRUE(local.ConnectTo(server.port, "us"));
  LogIn();
  EXPECT_EQ(network->PlayersOnRegion(), 1u);  // alone in eu
  network->ChangeRegion("us");
  // The count of 2 can only come from us, where the local peer waits, since the manager was alone
  // in eu. Being connected would not by itself prove the move.
  ASSERT_TRUE(
      RunUntil([&] { return network->client().isConnected() && network->PlayersOnRegion() == 2; }, {&local}));
  EXPECT_EQ(network->CurrentRegion(), "us");
  EXPECT_EQ(network->client().region(), "us");
}

TEST_F(NetworkManagerTest, ReconnectLeavesTheRoomButStaysOnline) {
  LogIn();
  network->isPublicRoom = true;
  network->isJoinRandomMap = true;
  network->JoinAnyRandomRoom();
  ASSERT_TRUE(RunUntil([&] { return network->client().inRoom(); }));
  network->ReconnectNetwork();
  ASSERT_TRUE(RunUntil([&] { return !network->client().inRoom(); }));
  EXPECT_TRUE(network->client().isConnected());
  EXPECT_TRUE(network->isNetworkGameRunning);
  // Leaving this way also forgets the public room choices, so they have to be set again before
  // another random search.
  EXPECT_FALSE(network->isPublicRoom);
  EXPECT_FALSE(network->isJoinRandomMap);
}

TEST_F(NetworkManagerTest, DisconnectIsOnlyLoggedWithItsCause) {
  LogIn();
  // Capturing starts before the service stops, so the disconnect line cannot slip by.
  Log::Capture capture;
  server.process.Stop();
  ASSERT_TRUE(RunUntil([&] { return capture.Contains("Disconnect: "); }));
  EXPECT_TRUE(capture.Contains("Disconnect: DisconnectByServerLogic"));  // a stopping service says goodbye
  // Losing the service counts as an ordinary event and must not be logged as an error.
  EXPECT_EQ(capture.ErrorCount(), 0);
}

// The parameter says whether the match is on an online map.
class PeerLeftMatchTest : public NetworkManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PeerLeftMatchTest, ADepartedPeerDisappearsAndIsEliminatedUnlessOnAnOnlineMap) {
  const bool onlineMap = GetParam();
  auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
  gm->planceManager = GameObject::Create("Plane")->AddComponent<PlanceManager>();
  std::vector<Player*> players;
  // Actor numbers start at 1 and the vector at 0, so actor 2 is players[1]. Each player goes into
  // the round's list and into the manager's map by actor number, and a departure has to clear
  // both.
  for (int actor = 1; actor <= 3; ++actor) {
    players.push_back(GameObject::Create("Player" + std::to_string(actor))->AddComponent<Player>());
    gm->playerList.push_back(players.back());
    network->playerNetworkList[actor] = players.back();
  }
  network->isMapOnline = onlineMap;
  // Replaces the fixture's answer, so that the departure is handled as during a match and not on
  // the home screen.
  network->screens.isHomeScreen = [] { return false; };
  Frames(1);
  // Called directly, with no login or service traffic, so the effect can be checked within the
  // same frame.
  network->OnPlayerLeftRoom(RoomPeer{2, "Gone", {}});
  EXPECT_EQ(players[1]->playerInfo.isEliminated, !onlineMap);  // its object goes at the frame's end
  // After this frame players[1] points to a destroyed object and must not be used; the checks
  // below go by actor number, path and count.
  Frames(1);
  EXPECT_EQ(network->DetectPlayerNetwork(2), nullptr);
  EXPECT_EQ(network->playerNetworkList.size(), 2u);
  EXPECT_FALSE(GameObject::Find("/Player2"));
  // Three players less one leaves 2 in both variants, whether or not the leaver was marked
  // eliminated. With two still in, the round goes on.
  EXPECT_EQ(gm->GetQuantilyPlayerAvailable(), 2);
  EXPECT_FALSE(gm->isEndGame);
  // An actor with no participant changes nothing.
  network->WhenPlayerLeftGame(RoomPeer{9, "Nobody", {}});
  EXPECT_EQ(network->playerNetworkList.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(OnlineMap, PeerLeftMatchTest, ::testing::Bool());

TEST_F(NetworkManagerTest, ASecondManagerRemovesItself) {
  GameObject::Create("NetworkManager2")->AddComponent<NetworkManager>();
  // The removal takes effect by the end of a frame, so one has to pass before looking for the
  // object.
  Frames(1);
  EXPECT_EQ(NetworkManager::Instance, network);
  EXPECT_FALSE(GameObject::Find("/NetworkManager2"));
}

}  // namespace network_manager_test
}  // namespace wr::test

/*
 * Checks the loading screen's timed bar, its offline lobby and the decision taken when an online
 * wait runs out. The fixture pairs a LoadingManager with a bare StageManager, whose waitingRoom
 * callbacks take the place of the network. With no callbacks set, the lobby counts up by itself
 * and loads the map. Tests run frames and then look at the status text, the active scene and the
 * callbacks that were called.
 */
#include <stdexcept>

#include "data/SkinData.h"
#include "data/TempDataDir.h"
#include "frontend/LoadingManager.h"
#include "frontend/StageManager.h"
#include "platform/core/Scenes.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// A scene registered for these tests alone, so that reaching the map can be seen from its index
// without loading a real one.
constexpr int kMapScene = 905;
WR_REGISTER_SCENE(kMapScene, "TEST_MAP", [] { GameObject::Create("MAP"); });

// A loading screen with a bare StageManager (a returning player's save).
class LoadingManagerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    GameObject* root = GameObject::Create("StageManager");
    data = root->AddComponent<SkinData>();
    stage = root->AddComponent<StageManager>();
    data->database.playerInfo.stepPlay = 13;
    loading = GameObject::Create("Loading")->AddComponent<LoadingManager>();
  }
  // Runs the waiting screen until the map loads; returns every status shown.
  std::vector<std::string> Wait(int frames) {
    std::vector<std::string> shown;
    loading->ShowLoadingBar(LoadingManager::WaitForPlayers, 1, kMapScene);
    // Ends when the map becomes active or the frame budget runs out, so a lobby that never
    // finishes fails the test instead of hanging it.
    for (int i = 0; i < frames && SceneManager::activeSceneIndex() != kMapScene; ++i) {
      Frames(1);
      // The screen may be gone once the map has loaded, so it is tested before use. A status is
      // stored only when it differs from the last one stored.
      if (loading && (shown.empty() || shown.back() != loading->text_waaiting))
        shown.push_back(loading->text_waaiting);
    }
    return shown;
  }
  // The full series of statuses for a lobby: a blank, two connection messages, then one line for
  // each count from 0 to the target. A target of 15 gives 3 + 16 = 19 entries.
  static std::vector<std::string> Counts(int target) {
    std::vector<std::string> out = {"", "Connecting...", "Finding Room"};
    for (int n = 0; n <= target; ++n)
      out.push_back("Waitting for players...(" + std::to_string(n) + "/" + std::to_string(target) + ")");
    return out;
  }

  test::TempDataDir dir;
  SkinData* data = nullptr;
  StageManager* stage = nullptr;
  Ref<LoadingManager> loading;
};

TEST_F(LoadingManagerTest, OfflineLobbyCountsToFifteenThenLoadsTheMap) {
  std::vector<std::string> shown = Wait(60 * 10);
  EXPECT_EQ(SceneManager::activeSceneIndex(), kMapScene);
  // Blank statuses are removed from both lists, so the test does not depend on when the text is
  // empty.
  shown.erase(std::remove(shown.begin(), shown.end(), std::string()), shown.end());
  std::vector<std::string> expected = Counts(15);
  expected.erase(expected.begin());
  EXPECT_EQ(shown, expected);
}

TEST_F(LoadingManagerTest, PvpRunLobbyCountsToFifty) {
  // The PvP lobby counts to 50 instead of 15, hence the larger budget of 20 seconds.
  stage->waitingRoom.isPvpActive = [] { return true; };
  std::vector<std::string> shown = Wait(60 * 20);
  EXPECT_EQ(SceneManager::activeSceneIndex(), kMapScene);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "Waitting for players...(50/50)");
}

TEST_F(LoadingManagerTest, BarHidesAfterItsActivityUnlessTheTutorialIsAtTheStart) {
  int opened = 0;
  loading->showMapSelection = [&] { ++opened; };
  // Step 13 is a returning player, whose bar hides when done; at step 0 it stays up. The activity
  // runs in both cases, so the map selection opens twice.
  for (int step : {13, 0}) {
    data->database.playerInfo.stepPlay = step;
    loading->ShowLoadingBar(LoadingManager::OpenMapSelection, 1, 0);
    // Halfway through the one-second bar the fill is already past one half because of the easing.
    // Another 35 frames make 65, just beyond its end.
    Frames(30);
    EXPECT_TRUE(loading->isShown);
    EXPECT_GT(loading->fill, 0.5f);
    Frames(35);
    EXPECT_EQ(loading->isShown, step == 0) << step;
  }
  EXPECT_EQ(opened, 2);
}

// One way for an online wait to end: the room's state first, then the outcomes expected from it.
struct OnlineCase {
  const char* name;
  int players;
  bool master;
  bool throws;
  bool disconnected, roomLoad, localLoad, errorLogged;
};

class OnlineCountdownTest : public LoadingManagerTest, public ::testing::WithParamInterface<OnlineCase> {};

TEST_P(OnlineCountdownTest, DecidesWhenTheWaitRunsOut) {
  const OnlineCase& c = GetParam();
  bool disconnected = false;
  int roomLoad = 0;
  WaitingRoom& room = stage->waitingRoom;
  room.isMapOnline = [] { return true; };
  room.playerCount = [&] {
    if (c.throws) throw std::runtime_error("room gone");
    return c.players;
  };
  room.minPlayer = [] { return 2; };
  room.isMasterClient = [&] { return c.master; };
  room.disconnect = [&] { disconnected = true; };
  // A room load of 0 means that the callback was not called.
  room.loadSceneForRoom = [&](int scene) { roomLoad = scene; };
  Log::Capture cap;
  loading->ShowLoadingBar(LoadingManager::WaitForPlayers, 1, kMapScene);
  // After 3 seconds the count is under way; 19 more take the test past the end of the wait.
  Frames(60 * 3);
  EXPECT_EQ(loading->text_waaiting.rfind("Waitting for players...(", 0), 0u);
  EXPECT_NE(loading->text_estimated.find("Estimated wait time "), std::string::npos);
  EXPECT_TRUE(loading->isActiveCount);
  Frames(60 * 19);
  EXPECT_EQ(disconnected, c.disconnected);
  EXPECT_EQ(roomLoad, c.roomLoad ? kMapScene : 0);
  EXPECT_EQ(SceneManager::activeSceneIndex() == kMapScene, c.localLoad);
  EXPECT_EQ(cap.Contains("An Error: room gone"), c.errorLogged);
}

// The minimum is 2 players. One player is too few, so the room is left and the map loads locally.
// With two, the master loads it through the room, while a peer who is not master does nothing
// itself. An exception from the room is logged and the map loads locally, without a disconnect.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnlineCountdownTest,
    ::testing::Values(OnlineCase{"TooFewPlaysOffline", 1, true, false, true, false, true, false},
                      OnlineCase{"MasterStartsRoom", 2, true, false, false, true, false, false},
                      OnlineCase{"OtherPeerWaits", 3, false, false, false, false, false, false},
                      OnlineCase{"ErrorPlaysLocally", 0, true, true, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadingBar, EasingStartsFastAndEndsFull) {
  EXPECT_EQ(LoadingManager::FlashOut(0), 0);
  EXPECT_EQ(LoadingManager::FlashOut(1), 1);
  EXPECT_GT(LoadingManager::FlashOut(0.5f), 0.5f);
  // Progress beyond the end is held at a full bar.
  EXPECT_EQ(LoadingManager::FlashOut(2), 1);
}

}  // namespace
}  // namespace wr

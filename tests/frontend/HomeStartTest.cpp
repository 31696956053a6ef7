/*
 * Starts the real home scene on different saves and checks what ends up on disk, in memory and on
 * the loading screen. The cases are no save, an unreadable one, a returning player's, a second
 * visit after a round, and a remote start scene. Files have to be written before StartHome(),
 * since the scene reads them as it starts. Tests then run enough frames for the first loading bar
 * to finish before they look at the results.
 */
#include <regex>

#include "data/Catalogues.h"
#include "data/DataBaseJson.h"
#include "data/JsonConverter.h"
#include "data/SkinData.h"
#include "data/TempDataDir.h"
#include "frontend/LoadingManager.h"
#include "frontend/StageManager.h"
#include "platform/core/Scenes.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

constexpr int kBarFrames = 2 * 60 + 5;  // the longest first bar, and the frame after it

// The real home scene on an empty data directory (with remote settings, so the only
// errors in the log are the save's own).
class HomeStartTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    ASSERT_EQ(Storage::WriteFileAtomic(Storage::PathOf("remote_settings.json"), "{}"), "");
  }
  // Loads the scene at once, so that StageManager::Instance exists when the counting hook is put
  // in place, before any frame runs.
  void StartHome() {
    SceneManager::LoadSceneNow(0);
    CountHomeScreens();
  }
  // Each home scene's screen registers itself when it wakes; count the builds instead.
  void CountHomeScreens() {
    StageManager::Instance->initStageUI = [this] { ++homeScreens; };
  }
  DataBase SavedTree() const {
    return ReadDatabaseJson(Storage::ReadFile(path).value_or("")).database.value_or(DataBase{});
  }
  void WriteSave(const DataBase& d) { ASSERT_EQ(Storage::WriteFileAtomic(path, WriteDatabaseJson(d)), ""); }

  // Must stay declared above path: members are initialised in order, and DatabasePath() has to be
  // read after the temporary directory is in use.
  test::TempDataDir dir;
  std::string path = JsonConverter::DatabasePath();
  int homeScreens = 0;
};

TEST_F(HomeStartTest, FirstLaunchCreatesTheSaveWithASeededLeague) {
  Log::Capture cap;
  StartHome();
  Frames(kBarFrames);
  DataBase saved = SavedTree();
  ASSERT_EQ(saved.leaderboard.size(), 250u);
  EXPECT_TRUE(std::regex_match(saved.leaderboard.back().namePlayer, std::regex("Player[0-9]{4}")));
  EXPECT_EQ(saved.leaderboard.back().score, 0);
  // The player is the last of the 250 entries, so the id is 249. The loop below leaves that entry
  // out and checks that the others have their index as id and a score from 0 to 198.
  EXPECT_EQ(saved.leaderboard.back().playerId, 249);
  for (std::size_t i = 0; i + 1 < saved.leaderboard.size(); ++i) {
    EXPECT_EQ(saved.leaderboard[i].playerId, static_cast<int>(i));
    EXPECT_GE(saved.leaderboard[i].score, 0);
    EXPECT_LE(saved.leaderboard[i].score, 198);
  }
  EXPECT_EQ(saved, StageManager::Instance->skinData->database);
  EXPECT_EQ(homeScreens, 1);
  EXPECT_EQ(cap.Count("Createleaderboard"), 1);
  EXPECT_EQ(cap.ErrorCount(), 0);
  EXPECT_TRUE(LoadingManager::Instance->isShown) << "a new player's first round is loading";
}

TEST_F(HomeStartTest, UnreadableSaveIsKeptAndReplacedWithDefaults) {
  ASSERT_EQ(Storage::WriteFileAtomic(path, "player progress?"), "");
  Log::Capture cap;
  StartHome();
  Frames(kBarFrames);
  EXPECT_EQ(cap.ErrorCount(), 1);
  EXPECT_EQ(cap.Count("Leaderboard Compete"), 1);
  EXPECT_EQ(homeScreens, 1);
  // The unreadable text survives unchanged beside the new save, so the player's data is not lost.
  EXPECT_EQ(Storage::ReadFile(path + ".bad"), "player progress?");
  DataBase saved = SavedTree();
  DataBase expected = DefaultDatabase::Get();
  // The league is generated at start-up and so differs from the defaults. Copying it over leaves
  // the comparison to cover the rest of the tree.
  expected.leaderboard = saved.leaderboard;
  EXPECT_EQ(saved, expected);
}

TEST_F(HomeStartTest, ReturningPlayerSeesTheHomeScreenAndTheSaveIsNotRewritten) {
  DataBase d = DefaultDatabase::Get();
  d.playerInfo.stepPlay = 13;
  d.playerInfo.money = 4321;
  WriteSave(d);
  // Keeps the raw text, because comparing parsed trees would miss a rewrite that changed only the
  // formatting.
  std::string text = *Storage::ReadFile(path);
  StartHome();
  Frames(1);
  EXPECT_TRUE(LoadingManager::Instance->isShown);
  Frames(kBarFrames);
  EXPECT_FALSE(LoadingManager::Instance->isShown);
  EXPECT_EQ(homeScreens, 1);
  EXPECT_EQ(StageManager::Instance->skinData->database, d);
  EXPECT_EQ(Storage::ReadFile(path), text);
}

TEST_F(HomeStartTest, ReturningFromARoundKeepsTheManagersAndReadsTheSaveAgain) {
  StartHome();
  Frames(kBarFrames);
  StageManager* first = StageManager::Instance;
  // Moves the new player past the tutorial. Otherwise the loading screen would stay up after the
  // second visit, as it does on a first launch.
  first->skinData->SetStepTutorial(13);
  first->skinData->AddMoney(25, false);
  DataBase before = first->skinData->database;
  // This flag is set on the live object, so finding it still true after the reload shows that the
  // manager was kept and not rebuilt.
  first->isPlayAGame = true;

  SceneManager::LoadScene(0);
  Frames(1);
  // The newly loaded home screen has registered itself over the counting hook, so the hook is
  // installed again before the bar finishes.
  CountHomeScreens();
  EXPECT_EQ(StageManager::Instance, first);
  EXPECT_TRUE(first->isPlayAGame);
  int stageManagers = 0;
  // Looks at root objects, where a second manager created by the reloaded scene would appear.
  for (GameObject* r : engine->roots()) stageManagers += r->GetComponent<StageManager>() != nullptr;
  EXPECT_EQ(stageManagers, 1);
  Frames(kBarFrames);
  EXPECT_EQ(homeScreens, 2);
  EXPECT_EQ(first->skinData->database, before);
  EXPECT_FALSE(LoadingManager::Instance->isShown);
}

TEST_F(HomeStartTest, RemoteStartSceneReachesTheStageManager) {
  // Replaces the empty settings written by SetUp, so this has to happen before the scene starts.
  ASSERT_EQ(Storage::WriteFileAtomic(Storage::PathOf("remote_settings.json"),
                                     R"({"CurrentVersion":1,"TimeWaitMultiplay":30,"StartScene":4})"),
            "");
  StartHome();
  Frames(10);
  EXPECT_EQ(StageManager::Instance->sceneStart, 4);
  EXPECT_TRUE(StageManager::Instance->isInitAds);
}

}  // namespace
}  // namespace wr

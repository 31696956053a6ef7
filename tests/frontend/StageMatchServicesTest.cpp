#include <gtest/gtest.h>

#include "data/Catalogues.h"
#include "data/DataBaseJson.h"
#include "data/JsonConverter.h"
#include "data/SkinData.h"
#include "data/TempDataDir.h"
#include "frontend/StageManager.h"
#include "frontend/StageMatchServices.h"
#include "match/GameManager.h"
#include "match/IBotSpawner.h"
#include "match/LineScoreContent.h"
#include "match/Player.h"
#include "match/QuitPopup.h"
#include "match/RoundOverManager.h"
#include "match/ScoreShowManager.h"
#include "match/UIManager.h"
#include "match/WinLandController.h"
#include "match/support/MatchFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/QualitySettings.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/storage/Storage.h"
#include "progression/QuestShowEndGame.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

constexpr int kBots = 14;
// An empty scene to build the round in by hand, leaving the home scene behind.
constexpr int kRoundScene = 201;
const bool kRoundSceneRegistered = [] {
  SceneManager::Register(kRoundScene, "MATCH_FIXTURE", [] {});
  return true;
}();

// Seats 14 bare bots on their league rows 0..13, before the player as offline.
class BareBotSpawner : public Component, public IBotSpawner {
 public:
  Vec3 PlayerSpawnPoint() const override { return {0, 0, 0}; }
  Vec3 OnlineSpawnPoint(int, bool) const override { return {0, 0, 0}; }
  void InitBot() override {
    GameManager* gm = GameManager::Instance;
    for (int row = 0; row < kBots; ++row) {
      Player* p = GameObject::Create("Bot")->AddComponent<Player>();
      p->playerInfo.Init(MatchServices::Get().LeaderboardName(row), 0, row);
      gm->playerList.push_back(p);
      gm->uiManager->scoreShowManager->InitLine(row, p->playerInfo.botName, 0, row);
    }
  }
};

// A best-score round (MAP_01) on the real front end and save file: the league and the
// quest counters are those of database.txt in a fresh data directory.
class StageRoundTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(Storage::WriteFileAtomic(Storage::PathOf("remote_settings.json"), "{}"), "");
    // A returning player: a new one would be sent straight into the first map.
    DataBase returning = DefaultDatabase::Get();
    returning.playerInfo.stepPlay = 13;
    ASSERT_EQ(Storage::WriteFileAtomic(JsonConverter::DatabasePath(), WriteDatabaseJson(returning)), "");
    MatchServices::Install(&services);
    SceneManager::LoadSceneNow(kRoundScene);
    Instantiate("StageManager");  // the persistent front end, without a home screen
    StageManager::Instance->StartRoutine(StageManager::Instance->Init());
    BuildRound();
  }
  void TearDown() override {
    MatchServices::Install(nullptr);
    EngineTest::TearDown();
  }
  // The canvas pieces of the round's end, then the match manager, whose set-up makes the
  // player from its template, seats the bots and counts the match.
  void BuildRound() {
    GameObject::Create("BOTList")->AddComponent<BareBotSpawner>();
    ui = GameObject::Create("Canvas")->AddComponent<UIManager>();
    ui->roundOverManager = GameObject::Create("RoundOver")->AddComponent<RoundOverManager>();
    ui->questShowEndGame = GameObject::Create("Quests")->AddComponent<QuestShowEndGame>();
    ui->quitPopup = GameObject::Create("Quit")->AddComponent<QuitPopup>();
    GameObject* board = GameObject::Create("Board");
    for (int i = 0; i <= kBots; ++i) {
      test::MakeScoreLine(&board->transform());
    }
    ui->scoreShowManager = board->AddComponent<ScoreShowManager>();
    GameObject* stage = GameObject::Create("ResultStage");
    stage->SetActive(false);
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->mapID = MapID::MAP_01;
    gm->winLandController = stage->AddComponent<WinLandController>();
    Frames(1);
    gm->StartRound();
  }
  DataBase Saved() const {
    return ReadDatabaseJson(Storage::ReadFile(JsonConverter::DatabasePath()).value_or(""))
        .database.value_or(DataBase{});
  }

  test::TempDataDir dir;
  StageMatchServices services;
  GameManager* gm = nullptr;
  UIManager* ui = nullptr;
};

// A round started straight from the command line (no home screen) plays in the saved mode.
class StageGraphicsTest : public test::EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    QualitySettings::ResetForTests();
  }
};

TEST_F(StageGraphicsTest, ASavedLowGraphicsSettingHoldsWithoutAHomeScreen) {
  QualitySettings::ResetForTests();
  DataBase low = DefaultDatabase::Get();
  low.playerInfo.stepPlay = 13;
  low.playerInfo.settingDatabase.islowSetting = true;
  ASSERT_EQ(Storage::WriteFileAtomic(JsonConverter::DatabasePath(), WriteDatabaseJson(low)), "");
  Instantiate("StageManager");
  StageManager::Instance->StartRoutine(StageManager::Instance->Init());
  Frames(3);
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
  EXPECT_EQ(QualitySettings::pixelLightCount(), 0);
}

TEST_F(StageRoundTest, AFinishedRoundSavesTheMatchAndTheWinnersCrown) {
  DataBase before = Saved();
  ASSERT_EQ(before.leaderboard.size(), 250u);
  ui->scoreShowManager->UpdateScore(6, 3);
  Log::Capture log;
  gm->OnRoundOver(false);
  Frames(60 * 7);
  DataBase after = Saved();
  EXPECT_EQ(after.playerInfo.questDataInfo.dailyNumberOfMatches,
            before.playerInfo.questDataInfo.dailyNumberOfMatches + 1);
  EXPECT_EQ(after.playerInfo.questDataInfo.dailyNumberOfMatchesWon,
            before.playerInfo.questDataInfo.dailyNumberOfMatchesWon);
  EXPECT_EQ(after.leaderboard[6].score, before.leaderboard[6].score + 1);
  for (int row = 0; row < 250; ++row)
    if (row != 6) {
      ASSERT_EQ(after.leaderboard[row].score, before.leaderboard[row].score) << row;
    }
  // One write for the crown, one for the quest counters.
  EXPECT_EQ(log.Count(JsonConverter::DatabasePath()), 2);
  EXPECT_EQ(StageManager::Instance->dailyNumberOfMatches, 0);
}

TEST_F(StageRoundTest, ARoundLeftThroughTheQuitPopupSavesNoQuestProgress) {
  DataBase before = Saved();
  ui->quitPopup->OnQuitBtn();
  ui->quitPopup->OnYes();
  Frames(2);
  EXPECT_EQ(StageManager::Instance->dailyNumberOfMatches, 0);
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
}

}  // namespace
}  // namespace wr

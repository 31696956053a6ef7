// Bot-only rounds on the real map scenes: the local player is steered by the bot brain, and
// the round must end with a valid result inside its clock.
#include <gtest/gtest.h>

#include <optional>

#include "match/AutoPilot.h"
#include "match/GameManager.h"
#include "match/LineScoreContent.h"
#include "match/OnHitFinish.h"
#include "match/Player.h"
#include "match/RoundResult.h"
#include "match/ScoreShowManager.h"
#include "match/UIManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Collider.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class MapRoundTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MatchServices::Install(&services);
    AutoPilot::SetEnabled(true);
    RoundResult::SetListener([this](const RoundResult& r) {
      if (!result) result = r;
    });
  }
  void TearDown() override {
    RoundResult::SetListener(nullptr);
    AutoPilot::SetEnabled(false);
    engine.reset();
    MatchServices::Install(nullptr);
    EngineTest::TearDown();
  }
  // Plays scene `scene` until its result is shown, at most `seconds` of simulated time.
  void Play(int scene, float seconds) {
    SceneManager::LoadSceneNow(scene);
    PlayOn(seconds);
  }
  void PlayOn(float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60) && !result; ++f) Frames(1);
    ASSERT_TRUE(result.has_value()) << "no result on scene " << SceneManager::activeSceneIndex();
  }
  int BestScore() const {
    ScoreShowManager* board = GameManager::Instance->uiManager->scoreShowManager.get();
    int best = 0;
    for (const Ref<LineScoreContent>& line : board->lineScoreContents)
      if (line) best = std::max(best, line->currentScore);
    return best;
  }

  test::FakeMatchServices services;
  std::optional<RoundResult> result;
};

TEST_F(MapRoundTest, SomebodyCrossesTheFinishOfMap12BeforeTheClock) {
  Play(12, 200);
  EXPECT_EQ(result->map, "MAP_12");
  EXPECT_EQ(result->participants, 15);
  EXPECT_FALSE(result->winnerName.empty());
  EXPECT_LT(result->seconds, 150.0);
  EXPECT_TRUE(GameManager::Instance->onHitFinish->hasRecord);
}

TEST_F(MapRoundTest, Map01EndsByClockOrLastCreatureWithAScoringWinner) {
  Play(1, 100);
  EXPECT_EQ(result->map, "MAP_01");
  EXPECT_FALSE(result->winnerName.empty());
  EXPECT_LE(result->seconds, 60.5);
  EXPECT_GT(BestScore(), 0);
}

TEST_F(MapRoundTest, Map02EndsWithTheLastOneStandingOrThePlayersFall) {
  Play(2, 400);
  EXPECT_EQ(result->map, "MAP_02");
  EXPECT_EQ(result->participants, 15);
  ASSERT_FALSE(result->winnerName.empty());
  // Either the player fell (the round ends for him at once) or one participant was left.
  if (!result->eliminated) {
    EXPECT_EQ(GameManager::Instance->GetQuantilyPlayerAvailable(), 1);
    EXPECT_TRUE(result->playerWin);
  }
  for (const Ref<Player>& p : GameManager::Instance->playerList)
    if (p && p->playerInfo.botName == result->winnerName) {
      EXPECT_FALSE(p->playerInfo.isEliminated);
    }
}

TEST_F(MapRoundTest, Map02BotsBlastEachOtherDownUntilTheLastOneStands) {
  AutoPilot::SetEnabled(false);
  services.prefs["MAP_02"] = 1;  // help pages already read: the round opens by itself
  SceneManager::LoadSceneNow(2);
  Frames(2);
  // The player waits it out on a ledge of his own, out of everyone's reach.
  GameObject* ledge = GameObject::Create("Ledge");
  ledge->transform().SetPosition({40, -0.5f, 0});
  ledge->AddComponent<BoxCollider>(Vec3(4, 1, 4));
  GameManager::Instance->player->transform().SetPosition({40, 0.1f, 0});
  PlayOn(400);
  EXPECT_FALSE(result->eliminated);
  EXPECT_TRUE(result->playerWin);
  EXPECT_EQ(GameManager::Instance->GetQuantilyPlayerAvailable(), 1);
  EXPECT_LT(result->seconds, 240.0);
}

}  // namespace
}  // namespace wr

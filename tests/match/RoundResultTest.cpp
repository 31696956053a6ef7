/*
 * Plays the end of a round from OnRoundOver or the quit popup through to the home screen, with
 * time moved on by Frames at 60 to the second. Scores put on the board decide who wins; the tests
 * then read the outcome from the fake services, the result stage and the RoundResult listener. The
 * fixture has to build the field, the canvas and the board before it starts the round.
 */
#include <gtest/gtest.h>

#include "match/LineScoreContent.h"
#include "match/OnHitFinish.h"
#include "match/QuitPopup.h"
#include "match/RoundOverManager.h"
#include "match/RoundResult.h"
#include "match/ScoreShowManager.h"
#include "match/UIManager.h"
#include "match/WinLandController.h"
#include "match/support/MatchFixture.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Text.h"
#include "progression/QuestShowEndGame.h"

namespace wr {
namespace {

// A best-score map (MAP_01) with its canvas, board, result stage and quest display.
class RoundEndTest : public test::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    AddFullField();
    ui = GameObject::Create("Canvas")->AddComponent<UIManager>();
    ui->roundOverManager = GameObject::Create("RoundOver")->AddComponent<RoundOverManager>();
    ui->questShowEndGame = GameObject::Create("Quests")->AddComponent<QuestShowEndGame>();
    ui->quitPopup = GameObject::Create("Quit")->AddComponent<QuitPopup>();
    GameObject* board = GameObject::Create("Board");
    // One line for each of the 14 bots and the player, in place before the board component is
    // added.
    for (int i = 0; i < 15; ++i) test::MakeScoreLine(&board->transform());
    ui->scoreShowManager = board->AddComponent<ScoreShowManager>();
    GameObject* stage = GameObject::Create("ResultStage");
    gm->winLandController = stage->AddComponent<WinLandController>();
    // The stage starts hidden, as it comes up only after the banner.
    stage->SetActive(false);
    gm->uiManager = ui;
    gm->mapID = MapID::MAP_01;
    gm->SetMechanismGamePlay();
    Frames(1);
    // The last argument is the league row, 0 to 13 for the rivals and 249 for the player, the same
    // rows AddFullField gave the participants. A winner on the board can thus be matched to a
    // crown by row.
    for (int k = 0; k < 14; ++k) ui->scoreShowManager->InitLine(k, "Rival" + std::to_string(k), 0, k);
    ui->scoreShowManager->InitPlayerLine(14, "You", 3, 249);
    RoundResult::SetListener([this](const RoundResult& r) { results.push_back(r); });
    // Puts one played match on the quest counter, so a test can tell whether it survives the end
    // of the round or is wiped by leaving.
    services.AddQuestPlayMatch(1);
    gm->StartRound();
  }
  void TearDown() override {
    // The listener captures this fixture, so it has to go before the fixture does.
    RoundResult::SetListener(nullptr);
    MatchTest::TearDown();
  }
  UIManager* ui = nullptr;
  std::vector<RoundResult> results;
};

TEST_F(RoundEndTest, AFinishedRoundCommitsTheQuestsOnceAndCrownsTheWinner) {
  ui->scoreShowManager->UpdateScore(6, 4);
  ui->scoreShowManager->UpdateScore(249, 2);
  gm->OnRoundOver(false);
  // The repeated call is deliberate: the round must still commit once, report once and hand out a
  // single crown.
  gm->OnRoundOver(false);
  Frames(60 * 6);  // banner 5 s, then the result stage
  EXPECT_EQ(services.commits, 1);
  EXPECT_EQ(services.playMatch, 1);
  EXPECT_EQ(services.crowns[6], 1);
  int total = 0;
  for (int c : services.crowns) total += c;
  EXPECT_EQ(total, 1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].winnerName, "Rival6");
  EXPECT_FALSE(results[0].playerWin);
  EXPECT_EQ(results[0].map, "MAP_01");
  EXPECT_EQ(results[0].participants, 15);
  Frames(60 * 5);
  EXPECT_EQ(services.homeLoads, 1);
  EXPECT_EQ(services.commits, 1);
}

TEST_F(RoundEndTest, WhenARivalWinsTheFigureSlumpsWithItsCrownHidden) {
  WinLandController& stage = *gm->winLandController;
  stage.playerView.crown = GameObject::Create("Crown", &stage.transform());
  // The controller needs no real clips, just the two Bool parameters that the stage sets and the
  // test reads back.
  auto pose = std::make_shared<AnimatorController>(
      std::vector<AnimatorParameter>{{"Lose", AnimatorParameterType::Bool},
                                     {"Victory", AnimatorParameterType::Bool}},
      std::vector<AnimatorLayer>{{"Base", 1, {{"Idle", nullptr}}, {}}});
  stage.playerView.animator = stage.gameObject().AddComponent<Animator>(pose);
  ui->scoreShowManager->UpdateScore(6, 4);
  gm->OnRoundOver(false);
  Frames(60 * 6);
  ASSERT_EQ(stage.winnerName, "Rival6");
  EXPECT_FALSE(stage.playerView.crown->activeSelf());
  EXPECT_TRUE(stage.playerView.animator->GetBool("Lose"));
  EXPECT_FALSE(stage.playerView.animator->GetBool("Victory"));
}

TEST_F(RoundEndTest, TheResultCountsThePlayersPlaceDownFromTheBackOfTheField) {
  GameObject* placing = GameObject::Create("Placing");
  ui->placingText = placing->AddComponent<Text>();
  placing->SetActive(false);
  ui->scoreShowManager->UpdateScore(6, 4);
  ui->scoreShowManager->UpdateScore(249, 2);
  gm->OnRoundOver(false);
  // Two frames past the 5 s banner the count has barely begun, so the place is still above 10; 90
  // frames later it has settled. Rival6 has 4 points, the player 2 and the others 0, hence #2.
  Frames(60 * 5 + 2);
  ASSERT_TRUE(placing->activeSelf());
  // substr(1) drops the leading '#' so that the rest can be read as a number.
  EXPECT_GT(std::stoi(ui->placingText->text.substr(1)), 10) << "the count starts at the back";
  Frames(90);
  EXPECT_EQ(ui->placingText->text, "#2") << "second behind Rival6";
}

TEST_F(RoundEndTest, TheBoardLeaderWinsForThePlayerToo) {
  ui->scoreShowManager->UpdateScore(249, 5);
  gm->OnRoundOver(false);
  Frames(60 * 6);
  EXPECT_TRUE(gm->winLandController->isPlayerWin);
  EXPECT_EQ(services.crowns[249], 1);
  EXPECT_EQ(services.matchesWon, 1);
}

TEST_F(RoundEndTest, LeavingThroughTheQuitPopupGivesNoQuestProgress) {
  ui->quitPopup->OnQuitBtn();
  EXPECT_TRUE(ui->quitPopup->isOpen);
  ui->quitPopup->OnYes();
  // Twelve seconds would be enough for banner and stage to run, so a commit or result arriving
  // late would be caught too.
  Frames(60 * 12);
  EXPECT_EQ(services.cacheResets, 1);
  EXPECT_EQ(services.playMatch, 0);
  EXPECT_EQ(services.commits, 0);
  EXPECT_EQ(services.homeLoads, 1);
  EXPECT_TRUE(results.empty());
}

TEST_F(RoundEndTest, ARaceTheClockEndedCrownsNobody) {
  gm->mapID = MapID::MAP_12;
  // The fixture already set the mechanism up for MAP_01, so it has to be set up again once the map
  // has changed.
  gm->SetMechanismGamePlay();
  gm->onHitFinish = GameObject::Create("Finish")->AddComponent<OnHitFinish>();
  // Nobody has crossed the finish when the round is over, so there is no winner to crown even
  // though the board has a first line.
  gm->OnRoundOver(false);
  Frames(60 * 6);
  for (int c : services.crowns) ASSERT_EQ(c, 0);
  EXPECT_FALSE(gm->winLandController->isPlayerWin);
}

}  // namespace
}  // namespace wr

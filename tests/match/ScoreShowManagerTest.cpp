/*
 * Drives the score board through InitLine, UpdateScore and OverideScore, then checks line order,
 * rank labels, highlight and list scrolling. Scores are addressed by idDatabase while lines move
 * as the board sorts, so tests look a line up with GetLine or by its current position.
 */
#include <gtest/gtest.h>

#include "match/LineScoreContent.h"
#include "match/ScoreShowManager.h"
#include "match/support/MatchFixture.h"
#include "platform/core/GameObject.h"

namespace wr {
namespace {

class ScoreBoardTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* panel = GameObject::Create("Board");
    GameObject* list = GameObject::Create("Content", &panel->transform());
    for (int i = 0; i < 15; ++i) test::MakeScoreLine(&list->transform());
    board = panel->AddComponent<ScoreShowManager>();
    board->content = list;
    Frames(1);
    // The ids start at 100 so that they differ from the line positions; code that took one for the
    // other would miss its line.
    for (int i = 0; i < 14; ++i) board->InitLine(i, "Bot" + std::to_string(i), i, 100 + i);
    board->InitPlayerLine(14, "You", 3, 249);
  }
  ScoreShowManager* board = nullptr;
};

TEST_F(ScoreBoardTest, LinesKeepTheirParticipantWhenTheBoardSorts) {
  board->UpdateScore(105, 2);
  // The player's 3 points pass the 2 of row 105, which moves down a place; its next 2 points make
  // 4 and put it back on top, leaving the player second.
  board->UpdateScore(249, 3);
  board->UpdateScore(105, 2);  // by idDatabase, not by the position it moved to
  board->UpdateScore(110, 1);
  EXPECT_EQ(board->lineScoreContents[0]->idDatabase, 105);
  EXPECT_EQ(board->lineScoreContents[0]->currentScore, 4);
  EXPECT_EQ(board->lineScoreContents[0]->rankTxt->text, "#1");
  EXPECT_EQ(board->lineScoreContents[1]->idDatabase, 249);
  EXPECT_EQ(board->GetLine(110)->currentScore, 1);
  EXPECT_EQ(board->newRankPlayer, 2);
  for (int i = 0; i < board->lineCount(); ++i)
    EXPECT_EQ(board->lineScoreContents[i]->rankTxt->text, "#" + std::to_string(i + 1));
}

TEST_F(ScoreBoardTest, OverrideSetsTheScoreAndUnknownIdsChangeNothing) {
  board->OverideScore(249, 7);
  // No line has id 999, so the 50 points must not land anywhere and the player stays first with 7.
  board->UpdateScore(999, 50);
  EXPECT_EQ(board->GetLine(249)->currentScore, 7);
  EXPECT_EQ(board->GetLine(249)->scoreTxt->text, "7");
  EXPECT_EQ(board->lineScoreContents[0]->isPlayer, true);
  EXPECT_EQ(board->GetLine(999), nullptr);
}

TEST_F(ScoreBoardTest, ThePlayersLineIsHighlighted) {
  EXPECT_EQ(board->GetLine(249)->nameTxt->color, kHighlightColor);
  EXPECT_EQ(board->GetLine(249)->rankTxt->color, kHighlightColor);
  EXPECT_EQ(board->GetLine(249)->rankTxt->text, "#15");
  EXPECT_NE(board->GetLine(100)->nameTxt->color, kHighlightColor);
}

TEST_F(ScoreBoardTest, ListScrollsToKeepThePlayerInView) {
  // Both ends are clamped. The slope used for rank 5 would give -289.81 at rank 1 and 289.37 at
  // rank 15, past the limits of -248.44 and 248; rank 5 gives -124.33, which lies between them.
  EXPECT_FLOAT_EQ(ScoreShowManager::ListHeightForRank(1), -248.44f);
  EXPECT_FLOAT_EQ(ScoreShowManager::ListHeightForRank(15), 248);
  EXPECT_FLOAT_EQ(ScoreShowManager::ListHeightForRank(5), 41.37f * 5 - 331.18f);
  board->UpdateScore(249, 10);
  // One second covers the 0.8 s of both animations, so list and line are read at rest.
  Frames(60);  // scale up 0.3 s, then move 0.5 s
  EXPECT_FLOAT_EQ(board->content->transform().localPosition().y, -248.44f);
  EXPECT_FLOAT_EQ(board->linePlayer->transform().localScale().x, 1);
}

}  // namespace
}  // namespace wr

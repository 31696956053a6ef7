// The crown chase on the real MAP_08 scene. The round is opened by hand (the help pages are
// skipped) and, where a test moves participants itself, nobody steers.
#include <gtest/gtest.h>

#include <optional>

#include "maps/CrownHoldScore.h"
#include "match/CountDownManager.h"
#include "match/GameManager.h"
#include "match/LineScoreContent.h"
#include "match/Player.h"
#include "match/RoundResult.h"
#include "match/ScoreShowManager.h"
#include "match/TimeRoundManager.h"
#include "match/UIManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class CrownMapTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RoundResult::SetListener([this](const RoundResult& r) { result = r; });
    SceneManager::LoadSceneNow(8);
    Frames(2);
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->playerList.size(), 15u);
    gm->uiManager->countDownManager->CooldownComplete();
  }
  void TearDown() override {
    RoundResult::SetListener(nullptr);
    EngineTest::TearDown();
  }
  // Everybody stands still; only the test moves people.
  void FreezeEveryone() {
    for (const Ref<Player>& p : gm->playerList) p->isStopMove = true;
  }
  Player* Holder() const { return gm->playerKeepCrown.get(); }
  Player* RivalOf(const Player* holder) const {
    for (const Ref<Player>& p : gm->playerList)
      if (p.get() != holder && !p->playerInfo.isPlayer) return p.get();
    return nullptr;
  }
  int Wearers() const {
    int n = 0;
    for (const Ref<Player>& p : gm->playerList) n += p->isGrab ? 1 : 0;
    return n;
  }
  bool WearsCrown(const Player& p) const { return p.grabEnemyObject[Player::kGrabCrown]->activeSelf(); }
  // Two participants side by side on open floor, their capsules just touching.
  void Bump(Player& a, Player& b) {
    a.transform().SetPosition({-12, 0.05f, 2});
    b.transform().SetPosition({-11.3f, 0.05f, 2});
  }
  void PutApart(Player& a, Player& b) {
    a.transform().SetPosition({-12, 0.05f, 2});
    b.transform().SetPosition({-6, 0.05f, 2});
  }
  int LineOf(const Player& p) const {
    return gm->uiManager->scoreShowManager->GetLine(p.playerInfo.idDatabase)->currentScore;
  }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  std::optional<RoundResult> result;
};

TEST_F(CrownMapTest, TheRoundOpensWithOneCrownOnABot) {
  ASSERT_TRUE(gm->isGameStart);
  ASSERT_NE(Holder(), nullptr);
  EXPECT_FALSE(Holder()->playerInfo.isPlayer);
  EXPECT_EQ(Wearers(), 1);
  EXPECT_TRUE(WearsCrown(*Holder()));
  EXPECT_EQ(Holder()->speedIncrease, 3);
}

TEST_F(CrownMapTest, TheCrownChangesHandsOncePerContact) {
  FreezeEveryone();
  Player* holder = Holder();
  Player* rival = RivalOf(holder);
  Frames(70);  // past the first wearer's second of protection
  Bump(*holder, *rival);
  Frames(3);
  EXPECT_EQ(Holder(), rival);
  EXPECT_TRUE(rival->isGrab);
  EXPECT_FALSE(holder->isGrab);
  EXPECT_TRUE(WearsCrown(*rival));
  EXPECT_FALSE(WearsCrown(*holder));
  // Staying pressed together past the new wearer's protection is still the same contact.
  Bump(*holder, *rival);
  Frames(90);
  EXPECT_EQ(Holder(), rival);
  EXPECT_EQ(Wearers(), 1);
  // A fresh bump once the protection is over takes it back.
  PutApart(*holder, *rival);
  Frames(3);
  Bump(*holder, *rival);
  Frames(3);
  EXPECT_EQ(Holder(), holder);
  EXPECT_EQ(Wearers(), 1);
}

TEST_F(CrownMapTest, AFreshWearerCannotBeRobbedWithinASecond) {
  FreezeEveryone();
  Player* holder = Holder();
  Player* rival = RivalOf(holder);
  Bump(*holder, *rival);  // the round has just handed the crown out
  Frames(3);
  EXPECT_EQ(Holder(), holder);
}

TEST_F(CrownMapTest, TheBoardCountsWholeSecondsOfCrownTime) {
  FreezeEveryone();
  Player* holder = Holder();
  Frames(60 * 3 + 10);
  EXPECT_EQ(LineOf(*holder), 3);
  EXPECT_TRUE(gm->uiManager->scoreShowManager->isPanelIn);
  EXPECT_EQ(gm->uiManager->scoreShowManager->lineScoreContents[0]->idDatabase, holder->playerInfo.idDatabase);
}

TEST_F(CrownMapTest, TheWearerWhenTheClockRunsOutWinsEvenIfBumpedAfterwards) {
  FreezeEveryone();
  Player* holder = Holder();
  Player* rival = RivalOf(holder);
  gm->uiManager->timeRoundManager->time = 1.5f;
  Frames(120);
  ASSERT_FALSE(gm->isGameStart);
  Bump(*holder, *rival);  // the round is over: a late bump changes nothing
  Frames(60 * 12);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->winnerName, holder->playerInfo.botName);
  EXPECT_FALSE(result->playerWin);
  EXPECT_EQ(result->topScore, 1);
  EXPECT_TRUE(holder->isGrab);
}

TEST_F(CrownMapTest, AFallingWearerKeepsTheCrown) {
  FreezeEveryone();
  Player* holder = Holder();
  holder->transform().SetPosition({0, -10, 30});  // into the fall plane, off the courtyard
  Frames(5);
  EXPECT_TRUE(holder->isGrab);
  EXPECT_EQ(Holder(), holder);
  EXPECT_GT(holder->transform().position().y, -2.f);
}

}  // namespace
}  // namespace wr

// The gem mine's pieces on the real MAP_04 scene: digging, the full load, delivering and
// losing the gems on a fall. The round is opened by hand and nobody steers on their own.
#include <gtest/gtest.h>

#include "maps/MineHomeManager.h"
#include "maps/SetGemManager.h"
#include "match/CountDownManager.h"
#include "match/GameManager.h"
#include "match/GemProcess.h"
#include "match/LineScoreContent.h"
#include "match/MineButton.h"
#include "match/Player.h"
#include "match/ScoreShowManager.h"
#include "match/UIManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Plays the gem round on scene 4 and reads the outcome from the carriers, the deposit and the HUD.
// The two constants are places in the game manager's itemPosList, by which the tests stand
// participants at the mine or the deposit. Gems are dug either through the button and its swing or
// by calling EventMine directly, which skips the swing. A load has to be dug beside the mine
// before anyone is moved to the deposit or the fall plane.
constexpr int kItemMine = 2, kItemHome = 1;

class GemMineTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::LoadSceneNow(4);
    // The manager, its player and its lists are read right below, so the scene gets two frames to
    // start up first.
    Frames(2);
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    gm->uiManager->countDownManager->CooldownComplete();
    for (const Ref<Player>& p : gm->playerList) p->isStopMove = true;
    player = gm->player.get();
    carrier = player->GetComponent<SetGemManager>();
    ASSERT_NE(carrier, nullptr);
  }
  Vec3 Item(int i) const { return gm->itemPosList[static_cast<std::size_t>(i)]; }
  // Stands the player `distance` in front of the mine, on the side facing the deposit.
  void StandByMine(float distance) {
    player->transform().SetPosition(Item(kItemMine) + Vec3(0, 0.05f, -distance));
  }
  // Each call digs one gem, but only within reach of the mine, so StandByMine has to come first.
  void Fill(SetGemManager& c) {
    for (int i = 0; i < SetGemManager::kFullLoad; ++i) c.EventMine();
  }
  MineButton& Button() const { return *gm->uiManager->mineButton->GetComponent<MineButton>(); }
  // The fill runs from 0 to 1: one gem reads 0.2 and a full load reads 1.
  float Bar() const { return gm->uiManager->gemProcess->GetComponent<GemProcess>()->fill->fillAmount; }
  int LineOf(const Player& p) const {
    return gm->uiManager->scoreShowManager->GetLine(p.playerInfo.idDatabase)->currentScore;
  }
  // Returns a reference, so a scene without a deposit throws instead of handing back null.
  MineHomeManager& Home() const {
    for (GameObject* o : GameObject::FindGameObjectsWithTag("Untagged"))
      if (auto* h = o->GetComponent<MineHomeManager>()) return *h;
    throw std::runtime_error("no deposit");
  }

  // A member of the fixture is built before SetUp runs, so the fake services exist by the time the
  // scene loads.
  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  Player* player = nullptr;
  SetGemManager* carrier = nullptr;
};

TEST_F(GemMineTest, TheMineButtonSwingsAndTheSwingDigsAGem) {
  StandByMine(2);
  Button().OnClick();
  // The click raises isActive at once, while the gem comes later in the swing; the count is
  // therefore read only after 62 frames.
  EXPECT_TRUE(carrier->isActive);
  Frames(2);
  EXPECT_FLOAT_EQ(Button().fillCountDown->fillAmount, 1);  // veiled while the swing is on
  Frames(60);
  EXPECT_EQ(carrier->gemCount, 1);
  EXPECT_FALSE(carrier->isActive);
  EXPECT_FLOAT_EQ(Button().fillCountDown->fillAmount, 0);
  EXPECT_NEAR(Bar(), 0.2f, 1e-4f);
}

struct DigCase {
  float distance;
  int gems;
};
class GemDigReachTest : public GemMineTest, public ::testing::WithParamInterface<DigCase> {};

TEST_P(GemDigReachTest, ASwingDigsOnlyWithinReachOfTheMine) {
  StandByMine(GetParam().distance);
  Frames(1);
  // Called without a swing, so distance alone decides the result, and a miss must not leave
  // isActive raised either.
  carrier->EventMine();
  EXPECT_EQ(carrier->gemCount, GetParam().gems);
  EXPECT_FALSE(carrier->isActive);
}
// The two distances enclose the reach: 2.4 still digs, 2.6 no longer does.
INSTANTIATE_TEST_SUITE_P(Reach, GemDigReachTest, ::testing::Values(DigCase{2.4f, 1}, DigCase{2.6f, 0}));

TEST_F(GemMineTest, AFullLoadShowsOnTheBackAndStopsTheDigging) {
  StandByMine(2);
  Fill(*carrier);
  ASSERT_TRUE(carrier->isFull);
  // One dig beyond the full load must leave the count where it is; the button click below must not
  // even start a swing.
  carrier->EventMine();
  EXPECT_EQ(carrier->gemCount, SetGemManager::kFullLoad);
  Button().OnClick();
  EXPECT_FALSE(carrier->isActive);
  Frames(15);
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_TRUE(player->grabEnemyObject[Player::kGrabGemLoad]->activeSelf());
  EXPECT_FALSE(player->grabEnemyObject[Player::kGrabMineTool]->activeSelf());
  EXPECT_TRUE(player->animator->GetBool("Grab"));
}

TEST_F(GemMineTest, OnlyAFullLoadWalkingIntoTheDepositScores) {
  Player* bot = gm->playerList.front().get();
  StandByMine(2);
  Fill(*carrier);
  // An empty-handed bot walks in first: nothing happens.
  bot->transform().SetPosition(Item(kItemHome) + Vec3(0, 0.05f, 0));
  Frames(3);
  EXPECT_EQ(LineOf(*bot), 0);
  // The bot still stands on the deposit's centre, so the player enters 1 to the side of it.
  player->transform().SetPosition(Item(kItemHome) + Vec3(1, 0.05f, 0));
  Frames(3);
  EXPECT_EQ(LineOf(*player), 1);
  EXPECT_EQ(carrier->gemCount, 0);
  EXPECT_FALSE(carrier->isFull);
  // A whole load counts as one at the deposit, so its count goes from 0 to 1 and just the first
  // gem of its pile is shown.
  EXPECT_EQ(Home().gemCount, 1);
  EXPECT_TRUE(Home().gems[0]->activeSelf());
  EXPECT_FALSE(Home().gems[1]->activeSelf());
}

TEST_F(GemMineTest, AFallCostsTheWholeLoad) {
  StandByMine(2);
  Fill(*carrier);
  // Gives the bar time to show the full load, so that the 0 read after the fall is a real change.
  Frames(15);
  player->transform().SetPosition({0, -10, 40});  // into the fall plane
  Frames(15);
  EXPECT_EQ(carrier->gemCount, 0);
  EXPECT_FALSE(carrier->isFull);
  EXPECT_FLOAT_EQ(Bar(), 0);
  // The player was put at y = -10, so a height above -2 means it was brought back up and not left
  // falling.
  EXPECT_GT(player->transform().position().y, -2.f);
}

TEST_F(GemMineTest, ASwingCutShortFreesThePickaxe) {
  Player* bot = gm->playerList.front().get();
  auto* botCarrier = bot->GetComponent<SetGemManager>();
  bot->animator->SetEnabled(false);  // the swing never reaches its hit moment
  botCarrier->StartSwing();
  // Stops 5 frames short of the timeout; the 10 frames further down end 5 frames past it.
  Frames(static_cast<int>(SetGemManager::kSwingTimeout * 60) - 5);
  EXPECT_FALSE(botCarrier->CanSwing());
  Frames(10);
  EXPECT_TRUE(botCarrier->CanSwing());
  EXPECT_EQ(botCarrier->gemCount, 0);
}

}  // namespace
}  // namespace wr

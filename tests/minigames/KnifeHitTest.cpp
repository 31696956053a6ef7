/*
 * Throws knives at the turning reward wheel and checks which sector pays, how a hit on a stuck
 * knife ends the game and how an extra throw resets it. The tests work out the sector at the
 * bottom from the wheel's angle and compare it with the piece the knife ends up under. After a
 * landing the wheel takes about six seconds to stop, and only then does the prize popup open. Hold
 * fixes the wheel's angle for tests that need a certain sector or knife at the bottom.
 */
#include <cmath>

#include "MinigameFixture.h"
#include "minigames/HitReward/GameController.h"
#include "minigames/HitReward/Knife.h"
#include "platform/ui/Text.h"

namespace wr {
namespace knife_hit_test {
using HitReward::GameController;
using HitReward::Piece;
using HitReward::RewardEnum;

class KnifeHitTest : public test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    game = Find<GameController>(screens);
    ASSERT_NE(game, nullptr);
  }
  float WheelAngle() const { return game->wheelParent->transform().localEulerAngles().z; }
  // The sector whose middle points straight down, where the knife comes in.
  int SectorAtTheBottom() const {
    int best = 0;
    float bestOff = 360;
    for (int s = 0; s < 8; ++s) {
      // Sector s has its middle at 180 + 45 * s degrees on the wheel, and 270 is the bottom. With
      // the wheel at 45, sector 1 gives 180 + 45 + 45 - 270 = 0, an exact match.
      float off = std::fmod(std::abs(180.f + 45.f * static_cast<float>(s) + WheelAngle() - 270.f), 360.f);
      // Folds the offset to the shorter way round, so 350 degrees off counts as 10.
      off = std::min(off, 360 - off);
      if (off < bestOff) bestOff = off, best = s;
    }
    return best;
  }
  // Stops the wheel with the middle of `sector` at the bottom.
  void Hold(float wheelDegrees) {
    // Turning is switched off first, or the wheel would leave the given angle during the frames
    // below.
    game->turnWheel = false;
    game->wheelParent->transform().SetLocalEulerAngles({0, 0, wheelDegrees});
    Frames(2);
  }
  // Solves 180 + 45 * s + angle = 270 for the wheel's angle: sector 5 needs 90 - 225 = -135.
  static float Facing(int sector) { return 90.f - 45.f * static_cast<float>(sector); }
  // Throws and waits for the knife to land; returns the sector at the bottom then.
  int Throw() {
    // ASSERT cannot be used here, as it needs a function that returns void.
    EXPECT_TRUE(game->hitButton->interactable);
    Press(game->hitButton);
    for (int i = 0; i < 60 && game->knife && game->knife->move; ++i) Frames(1);
    return SectorAtTheBottom();
  }

  GameController* game = nullptr;
};

TEST_F(KnifeHitTest, TheKnifeSticksInTheSectorItMeetsAndThatSectorPaysWhereverTheWheelStops) {
  OpenGame(MiniGameManager::kKnifeHit);
  // One category everywhere lets the gold total be checked whichever sector is hit.
  for (auto& sector : game->Rewards) sector.rewardCategory = RewardEnum::Gold;
  Frames(37);  // somewhere into the spin
  const int hit = Throw();
  ASSERT_FALSE(game->knife->move) << "stuck";
  Piece* piece = game->knife->GetComponentInParent<Piece>();
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->index, hit);
  Seconds(5.5f);
  EXPECT_TRUE(game->turnWheel) << "still slowing down";
  Seconds(0.7f);
  EXPECT_FALSE(game->turnWheel) << "six seconds after the hit";
  Seconds(0.2f);
  ASSERT_TRUE(game->popupPanel->isOpen());
  EXPECT_EQ(game->rewardIndex, hit);
  EXPECT_EQ(game->rewardTextPopup->text, std::to_string(game->Rewards[hit].rewardAmount));
  Press(game->popupPanel->claimButton);
  EXPECT_EQ(game->totals.totalGold, game->Rewards[hit].rewardAmount);
}

TEST_F(KnifeHitTest, AKnifeThatHitsAStuckKnifeBouncesOffAndEndsTheGameKeepingWhatWasWon) {
  OpenGame(MiniGameManager::kKnifeHit);
  game->totals.totalGold = 40;
  // Three throws leave two after this one, so the game ends because of the collision and not for
  // want of energy.
  game->totals.totalEnergy = 3;
  Hold(30);  // the knife stuck at 240 degrees hangs straight down
  Throw();
  Seconds(1.2f);
  EXPECT_TRUE(game->isGameOver);
  EXPECT_FALSE(game->popupPanel->isOpen()) << "no prize for a lost knife";
  EXPECT_FALSE(game->isActiveAndEnabled());
  ASSERT_TRUE(closing->gameObject().activeSelf());
  EXPECT_EQ(closing->totalGold, 40);
}

TEST_F(KnifeHitTest, AnExtraThrowBringsAFreshKnifeAndTheWheelBackToFullSpeed) {
  OpenGame(MiniGameManager::kKnifeHit);
  game->Rewards[1] = {RewardEnum::Energy, {}, {}, {}, 1, 0};
  Hold(Facing(1));
  Throw();
  GameObject* first = &game->knife->gameObject();
  Seconds(6.5f);
  Press(game->popupPanel->claimButton);
  EXPECT_EQ(game->totals.totalEnergy, 1);
  EXPECT_TRUE(game->isActiveAndEnabled());
  EXPECT_TRUE(game->turnWheel);
  EXPECT_FLOAT_EQ(game->turningSpeed, GameController::kFullSpeed);
  // The wheel is reset within the claim itself; the fresh knife is looked for a frame later.
  Frames(1);
  EXPECT_NE(&game->knife->gameObject(), first);
  EXPECT_TRUE(game->knife->move);
  EXPECT_TRUE(game->hitButton->interactable);
}

class KnifeHitEndingTest : public KnifeHitTest, public testing::WithParamInterface<test::PrizeEnding> {};

TEST_P(KnifeHitEndingTest, OneThrowToTheClosingPopupBooksTheSectorOnce) {
  const test::PrizeEnding ending = GetParam();
  Player().gem = 0;
  OpenGame(MiniGameManager::kKnifeHit);
  game->Rewards[5] = {RewardEnum::Gem, {}, {}, {}, 3, 0};
  Hold(Facing(5));
  // The prize was set on sector 5 alone, so the throw must have met that one.
  ASSERT_EQ(Throw(), 5);
  Seconds(6.5f);
  ASSERT_NO_FATAL_FAILURE(EndPrize(*game->popupPanel, ending));
  EXPECT_FALSE(game->isActiveAndEnabled());
  EXPECT_EQ(closing->totalGem, 3 * Factor(ending));
  EXPECT_EQ(ClaimClosing().playerInfo.gem, 3 * Factor(ending));
  hub->ActiveDoubleReward();
  EXPECT_EQ(Saved().playerInfo.gem, 3 * Factor(ending));
}

INSTANTIATE_TEST_SUITE_P(Endings, KnifeHitEndingTest,
                         testing::Values(test::PrizeEnding::Claim, test::PrizeEnding::DoubledByAd,
                                         test::PrizeEnding::AdClosedEarly),
                         [](const auto& info) { return test::EndingName(info.param); });

}  // namespace knife_hit_test
}  // namespace wr

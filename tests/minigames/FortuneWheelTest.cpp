/*
 * Drives the fortune wheel from the hub through its prize popup to the closing popup, and checks
 * the static rules for resting angles and spin easing. A typical test opens the hub, sets prizes
 * with UniformSectors, forces the draw with Rig, then spins and claims. Claimed prizes add up on
 * the controller until no spin is left; the closing popup then receives the totals and pays them
 * into the save. A spin costs one energy, so tests that need several raise totalEnergy first.
 */
#include <cmath>

#include "minigames/FortuneWheel/GameController.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardContent.h"
#include "minigames/MinigameRewardPopup.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "progression/CollectionFixture.h"

namespace wr {
namespace fortune_wheel_test {
using FortuneWheel::GameController;
using FortuneWheel::PieceFeatures;
using FortuneWheel::RewardEnum;

class FortuneWheelTest : public test::CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    screens = Build("CollectionScreens");
    hub = Find<MiniGameManager>(screens);
    closing = Find<MinigameRewardPopup>(screens);
    game = Find<GameController>(screens);
    ASSERT_NE(game, nullptr);
    // The hub draws among its games; these tests play the wheel.
    for (std::size_t i = 0; i < hub->minigameSlots.size(); ++i)
      if (static_cast<int>(i) != MiniGameManager::kFortuneWheel) hub->minigameSlots[i] = nullptr;
  }
  // Opens the hub and waits until its game is set up.
  void OpenHub() {
    hub->Init();
    // The wheel appears one second after Init; the extra tenth keeps the wait clear of that
    // boundary.
    Seconds(1.1f);
  }
  // Every sector pays `category`; sector k pays 10 * (k + 1).
  void UniformSectors(RewardEnum category) {
    for (std::size_t k = 0; k < game->PiecesOfWheel.size(); ++k) {
      game->PiecesOfWheel[k].rewardCategory = category;
      game->PiecesOfWheel[k].rewardAmount = 10 * static_cast<int>(k + 1);
    }
  }
  // The next spins stop on `sector`: only it has a chance that every draw reaches.
  void Rig(int sector) {
    // Changes chances only, so categories and amounts set by UniformSectors stay as they are. The
    // rig holds until the next call.
    game->controlResultReward = true;
    for (std::size_t k = 0; k < game->PiecesOfWheel.size(); ++k)
      game->PiecesOfWheel[k].rewardChance = static_cast<int>(k) == sector ? 100 : -1;
  }
  void Spin() {
    ASSERT_TRUE(game->turnButton->interactable);
    ASSERT_TRUE(UiTest::Click(&game->turnButton->gameObject()));
    // Covers the whole spin and the popup that follows it, so callers can claim straight away.
    Seconds(8.3f);
  }
  bool PopupShown() const { return game->popupPanel->gameObject().activeInHierarchy(); }
  void Claim() { ASSERT_TRUE(UiTest::Click(&game->popupPanel->claimButton->gameObject())); }
  float WheelAngle() const {
    // fmod keeps the sign of its input, so a negative angle is lifted by a full turn: -45 becomes
    // 315.
    float z = std::fmod(game->wheelParent->transform().localEulerAngles().z, 360.f);
    return z < 0 ? z + 360 : z;
  }

  GameObject* screens = nullptr;
  MiniGameManager* hub = nullptr;
  MinigameRewardPopup* closing = nullptr;
  GameController* game = nullptr;
};

TEST_F(FortuneWheelTest, TheHubShowsTheWheelAfterOneSecondWithOneSpin) {
  hub->Init();
  // The two waits bracket the delay: at 0.8 seconds the wheel must still be hidden, at 1.2 it must
  // be there.
  Seconds(0.8f);
  EXPECT_FALSE(game->isActiveAndEnabled());
  Seconds(0.4f);
  EXPECT_EQ(hub->currentNameSpcae, MiniGameManager::kFortuneWheel);
  EXPECT_EQ(GameController::ins, game) << "registered once shown";
  EXPECT_TRUE(game->isActiveAndEnabled());
  EXPECT_EQ(game->totalEnergy, 1);
  EXPECT_EQ(game->totalEnergyText->text, "1");
  EXPECT_EQ(game->wheelParent->transform().children().size(), 8u + 8u)
      << "eight sectors beside the eight pins";
}

TEST_F(FortuneWheelTest, EachSpinStopsOnTheDrawnSectorAndPaysIt) {
  OpenHub();
  UniformSectors(RewardEnum::Gold);
  // One energy for each of the eight sectors. With fewer, the game would close before the loop is
  // through.
  game->totalEnergy = 8;
  int expected = 0;
  for (int sector = 0; sector < 8; ++sector) {
    SCOPED_TRACE(sector);
    Rig(sector);
    Spin();
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(game->rewardIndex, sector);
    // Adding two turns makes the sector's negative angle positive before the modulo: -315 becomes
    // 405 and rests at 45.
    float rest = std::fmod(game->sectorsAngles[sector] + 720.f, 360.f);
    // Measures the signed shortest way between the two angles, so that both sides of the 0/360
    // seam count as neighbours. For 359.995 against 0, fmod(899.995, 360) - 180 gives -0.005, not
    // almost a full turn.
    EXPECT_NEAR(std::fmod(WheelAngle() - rest + 540.f, 360.f) - 180.f, 0, 0.01f)
        << "on the sector's own angle";
    EXPECT_EQ(game->rewardTextPopup->text, std::to_string(10 * (sector + 1)));
    Claim();
    expected += 10 * (sector + 1);
    EXPECT_EQ(game->totalGold, expected);
  }
  EXPECT_EQ(game->totalGem, 0);
  EXPECT_EQ(game->totalTicket, 0);
}

TEST_F(FortuneWheelTest, CategoriesFillTheirOwnTotals) {
  // The member pointer names the total that should grow, so one loop can check three fields.
  struct Case {
    RewardEnum category;
    int GameController::*total;
  };
  const Case cases[] = {{RewardEnum::Gold, &GameController::totalGold},
                        {RewardEnum::Gem, &GameController::totalGem},
                        {RewardEnum::Ticket, &GameController::totalTicket}};
  OpenHub();
  game->totalEnergy = 3;
  for (const Case& c : cases) {
    UniformSectors(c.category);
    Rig(2);
    Spin();
    Claim();
    // Sector 2 pays 10 * (2 + 1) = 30. Each round books into a different total, so nothing carries
    // over from the one before.
    EXPECT_EQ(game->*c.total, 30);
  }
  EXPECT_TRUE(game->confetiEffect->activeSelf()) << "tickets bring confetti";
}

TEST_F(FortuneWheelTest, AnEnergySectorAddsSpinsSoTheGameGoesOn) {
  OpenHub();
  // Replaces the whole sector, its chance included, so Rig has to come after this line.
  game->PiecesOfWheel[5] = {RewardEnum::Energy, {}, {}, {}, 1, 0};
  Rig(5);
  Spin();
  EXPECT_EQ(game->totalEnergy, 0) << "the spin was spent";
  // The count stands at zero here. The energy must be booked before the game decides whether to
  // close, or the wheel would end in spite of the prize.
  Claim();
  EXPECT_EQ(game->totalEnergy, 1);
  EXPECT_EQ(game->totalEnergyText->text, "1");
  EXPECT_TRUE(game->isActiveAndEnabled());
  EXPECT_FALSE(closing->gameObject().activeSelf());
  EXPECT_TRUE(game->turnButton->interactable);
}

TEST_F(FortuneWheelTest, DoublingByAdDoublesOnePrizeOnly) {
  Frames(10);  // the ad service loads a rewarded ad
  OpenHub();
  UniformSectors(RewardEnum::Gold);
  game->totalEnergy = 2;
  Rig(4);  // 50 coins
  Spin();
  ASSERT_TRUE(UiTest::Click(&game->popupPanel->x2Button->gameObject()));
  Frames(30);  // the ad plays to its end and pays
  // 50 coins at the double rate. Had the multiplier stayed at 2, the second prize would bring the
  // total to 200 instead of 150.
  EXPECT_EQ(game->totalGold, 100);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(stage->rewardMultiplier, 1);
  Spin();
  Claim();
  EXPECT_EQ(game->totalGold, 150) << "the next prize is booked at the normal rate";
}

TEST_F(FortuneWheelTest, NoAdReadyLeavesThePrizeToClaimNormally) {
  AdServiceSettings noFill;
  // Without fill there is no ad to offer, so x2 answers with a toast and the prize stays open.
  noFill.fill = false;
  AdService::Configure(noFill);
  OpenHub();
  UniformSectors(RewardEnum::Gem);
  Rig(0);
  Spin();
  ASSERT_TRUE(UiTest::Click(&game->popupPanel->x2Button->gameObject()));
  Frames(30);
  EXPECT_EQ(toasts, (std::vector<std::string>{"Ads not available!"}));
  EXPECT_TRUE(PopupShown());
  Claim();
  EXPECT_EQ(game->totalGem, 10);
}

TEST_F(FortuneWheelTest, TheLastSpinHandsTheTotalsToTheClosingPopupWhichPaysThem) {
  int stepSwitches = 0;
  HomeLinks::Get().checkFirstPlay = [&] { ++stepSwitches; };
  // On step 12 the closing popup's claim also calls checkFirstPlay; on step 13, used in the next
  // test, it does not.
  Player().stepPlay = 12;
  Player().money = 10;
  Player().gem = 2;
  OpenHub();
  UniformSectors(RewardEnum::Ticket);
  // Coins are put in by hand beside the 10 * (1 + 1) = 20 tickets from the spin. Gems stay at
  // zero, so they must get no line.
  game->totalGold = 40;
  Rig(1);
  Spin();
  Claim();
  EXPECT_FALSE(game->gameObject().activeInHierarchy()) << "the game's panel hides";
  ASSERT_TRUE(closing->gameObject().activeSelf());
  EXPECT_EQ(closing->totalGold, 40);
  EXPECT_EQ(closing->totalTicket, 20);
  Seconds(1.2f);
  auto lines = closing->group->GetComponentsInChildren<MinigameRewardContent>();
  ASSERT_EQ(lines.size(), 2u) << "a line for coins and one for tickets, none for gems";
  EXPECT_EQ(lines[0]->amount->text, "40");
  EXPECT_EQ(lines[1]->amount->text, "20");
  // Read before the claim, since this test does not set the starting count.
  int tickets = Player().goldTicket;
  ASSERT_TRUE(UiTest::Click(&closing->claimBtn->gameObject()));
  DataBase saved = Saved();
  EXPECT_EQ(saved.playerInfo.money, 50);
  EXPECT_EQ(saved.playerInfo.gem, 2);
  EXPECT_EQ(saved.playerInfo.goldTicket, tickets + 20);
  EXPECT_EQ(stepSwitches, 1) << "the first run goes on";
  EXPECT_FALSE(closing->gameObject().activeSelf());
}

TEST_F(FortuneWheelTest, ClaimingOutsideTheFirstRunOnlyPays) {
  int stepSwitches = 0;
  HomeLinks::Get().checkFirstPlay = [&] { ++stepSwitches; };
  Player().stepPlay = 13;
  Player().money = 0;
  // Opens the closing popup directly with three tickets and nothing else, so no spin is needed.
  closing->Init(0, 0, 3);
  Seconds(0.3f);
  EXPECT_TRUE(closing->group->GetComponentsInChildren<MinigameRewardContent>().empty());
  Seconds(0.3f);
  EXPECT_EQ(closing->group->GetComponentsInChildren<MinigameRewardContent>().size(), 1u)
      << "tickets alone: one line half a second after opening";
  closing->OnClaim();
  EXPECT_EQ(Saved().playerInfo.money, 0);
  EXPECT_EQ(stepSwitches, 0);
}

TEST_F(FortuneWheelTest, FirstSpinShowsTheJackpotInTheHeaderOnce) {
  OpenHub();
  game->totalEnergy = 2;
  EXPECT_FALSE(game->rewardTextHeader->gameObject().activeSelf());
  Rig(0);
  Spin();
  EXPECT_EQ(game->rewardTextHeader->text, std::to_string(game->PiecesOfWheel[6].rewardAmount));
  // The first spin copied sector 6's amount into the header. Changing it now shows that the second
  // spin does not read it again.
  game->PiecesOfWheel[6].rewardAmount = 999;
  Claim();
  Spin();
  EXPECT_NE(game->rewardTextHeader->text, "999");
}

TEST(FortuneWheelRules, RestingAnglesNameTheirSectors) {
  // Sector k rests at -90 - 45 * k degrees. Sector 6 therefore lies at -360, which is also 0, and
  // sector 7 at -405, listed here as -45. An angle off this grid, such as -91, gives -1, and so
  // does 90, although a turn back from it is sector 4's -270.
  const std::pair<int, int> table[] = {{-90, 0},  {-135, 1}, {-180, 2}, {-225, 3}, {-270, 4}, {-315, 5},
                                       {-360, 6}, {0, 6},    {-45, 7},  {-91, -1}, {90, -1}};
  for (auto [angle, sector] : table) EXPECT_EQ(GameController::SectorOfAngle(angle), sector) << angle;
}

TEST(FortuneWheelRules, BothEasesRunFromStartToEnd) {
  for (int change : {0, 1, 2}) {
    EXPECT_FLOAT_EQ(GameController::SpinEase(0, change), 0);
    EXPECT_FLOAT_EQ(GameController::SpinEase(1, change), 1);
  }
  // Halfway through the time the first ease has covered three quarters of the way and the second
  // exactly half. The end points alone could not tell the curves apart.
  EXPECT_FLOAT_EQ(GameController::SpinEase(0.5f, 0), 0.75f);
  EXPECT_FLOAT_EQ(GameController::SpinEase(0.5f, 1), 0.5f);
}

}  // namespace fortune_wheel_test
}  // namespace wr

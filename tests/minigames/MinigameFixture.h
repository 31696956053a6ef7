#pragma once
#include <string>

#include "minigames/MiniGameManager.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "platform/services/AdService.h"
#include "platform/ui/Button.h"
#include "progression/CollectionFixture.h"

namespace wr::test {

// How a player ends a prize popup: claims it, or presses x2 and the ad pays, or presses x2
// and closes the ad early (and then claims at the normal rate).
enum class PrizeEnding { Claim, DoubledByAd, AdClosedEarly };

inline std::string EndingName(PrizeEnding e) {
  switch (e) {
    case PrizeEnding::Claim:
      return "Claim";
    case PrizeEnding::DoubledByAd:
      return "DoubledByAd";
    case PrizeEnding::AdClosedEarly:
      break;
  }
  return "AdClosedEarly";
}

// The hub on the collection screens with one of its games drawn.
class MinigameTest : public CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    screens = Build("CollectionScreens");
    hub = Find<MiniGameManager>(screens);
    closing = Find<MinigameRewardPopup>(screens);
  }
  // Opens the hub with only `slot` to draw from and waits until that game is set up.
  void OpenGame(int slot) {
    ASSERT_TRUE(hub->minigameSlots[static_cast<std::size_t>(slot)]) << "the game is in the hub";
    for (std::size_t i = 0; i < hub->minigameSlots.size(); ++i)
      if (static_cast<int>(i) != slot) hub->minigameSlots[i] = nullptr;
    Frames(10);  // the ad service has a rewarded ad loaded
    hub->Init();
    Seconds(1.1f);
    ASSERT_EQ(hub->currentNameSpcae, slot);
  }
  void Press(const Ref<Button>& button) { ASSERT_TRUE(UiTest::Click(&button->gameObject())); }
  void EndPrize(MinigamePopupResuft& popup, PrizeEnding ending) {
    ASSERT_TRUE(popup.isOpen());
    if (ending == PrizeEnding::Claim) return Press(popup.claimButton);
    if (ending == PrizeEnding::AdClosedEarly)
      AdService::SetPresenter([](AdFormat, float, AdService::AdFinished done) { done(false); });
    Press(popup.x2Button);
    Frames(30);  // the ad plays (or is closed)
    if (ending == PrizeEnding::AdClosedEarly) {
      ASSERT_TRUE(popup.isOpen()) << "a closed ad leaves the prize to claim";
      Press(popup.claimButton);
    }
  }
  static int Factor(PrizeEnding ending) { return ending == PrizeEnding::DoubledByAd ? 2 : 1; }
  // Claims the closing popup once its lines are in; returns the save file's tree.
  DataBase ClaimClosing() {
    EXPECT_TRUE(closing->gameObject().activeSelf()) << "the game handed its totals over";
    Seconds(1.6f);
    EXPECT_TRUE(UiTest::Click(&closing->claimBtn->gameObject()));
    return Saved();
  }

  GameObject* screens = nullptr;
  MiniGameManager* hub = nullptr;
  MinigameRewardPopup* closing = nullptr;
};

}  // namespace wr::test

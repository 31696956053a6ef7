/*
 * Builds the object tree of the minigame hub: a stretched slot for each offered game, and one
 * reward popup shared by them. BuildHub asks BuilderOfSlot for the function of a slot index, runs
 * it on a fresh slot and stores the result under the same index in the MiniGameManager. The popup
 * is made before the loop because the game builders take it as an argument. The prize line is
 * registered as a template, to be made by name.
 */
#include "content/ui/MiniGameHubLayout.h"

#include <string>

#include "content/ui/ClawMachineLayout.h"
#include "content/ui/CoinDropLayout.h"
#include "content/ui/FortuneWheelLayout.h"
#include "content/ui/KnifeHitLayout.h"
#include "content/ui/MinigameKit.h"
#include "content/ui/SlotMachineLayout.h"
#include "content/ui/TreasureHuntLayout.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MinigameRewardContent.h"
#include "minigames/MinigameRewardPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "progression/EntryGrid.h"

namespace wr {
namespace minigame_hub_layout {
using namespace UiStyle;
using namespace UiFactory;

void BuildRewardLine(GameObject& root) {
  MinigameKit::LinePill pill = MinigameKit::PrizeLinePill(root);
  auto* line = root.AddComponent<MinigameRewardContent>();
  line->icon = pill.icon;
  line->amount = pill.amount;
}
WR_REGISTER_TEMPLATE("MinigameRewardLine", BuildRewardLine);

MinigameRewardPopup* ClosingPopup(RectTransform* parent) {
  Popup popup = MakePopup("MinigameReward", parent, "REWARDS", {900, 820});
  popup.close->gameObject().SetActive(false);
  auto* closing = popup.root->gameObject().AddComponent<MinigameRewardPopup>();
  RectTransform* group = Rect("Group", &popup.panel->rect(), {0, 260}, {560, 420});
  // With the pivot at the top centre, y 260 is the group's top edge; its height of 420 reaches
  // down to -160, above CLAIM at -300.
  group->SetPivot({0.5f, 1});
  auto* column = group->gameObject().AddComponent<EntryGrid>();
  column->columns = 1;
  // Matches the 520 by 120 pill of PrizeLinePill; three lines take 360 of the group's 420, before
  // any spacing.
  column->cellSize = {520, 120};
  closing->group = &group->gameObject();
  closing->goldSprite = MinigameKit::CoinIcon();
  closing->gemSprite = MinigameKit::GemIcon();
  closing->ticketSprite = MinigameKit::TicketIcon();
  closing->confetti = MinigameKit::Confetti(&popup.panel->rect());
  closing->claimBtn =
      BigButton("Claim", &popup.panel->rect(), "CLAIM", {0, -300}, kGreen, kBigButton, Icon::kCheck);
  return closing;
}

using GameBuilder = GameObject* (*)(RectTransform* slot, MinigameRewardPopup* closing);

// The games in the build, by their slot; a slot left out is a game not offered yet.
GameBuilder BuilderOfSlot(int slot) {
  switch (slot) {
    case MiniGameManager::kClawMachine:
      return ClawMachineLayout::BuildGame;
    case MiniGameManager::kCoinDrop:
      return CoinDropLayout::BuildGame;
    case MiniGameManager::kKnifeHit:
      return KnifeHitLayout::BuildGame;
    case MiniGameManager::kFortuneWheel:
      return FortuneWheelLayout::BuildGame;
    case MiniGameManager::kSlotMachine:
      return SlotMachineLayout::BuildGame;
    case MiniGameManager::kTreasureHunt:
      return TreasureHuntLayout::BuildGame;
    // A null builder makes BuildHub skip the slot, so a new game needs its case here before it
    // shows up in the hub.
    default:
      return nullptr;
  }
}
}  // namespace minigame_hub_layout

namespace MiniGameHubLayout {

MiniGameManager* BuildHub(RectTransform* parent) {
  RectTransform* root = RectTransform::Create("MinigameHub", parent);
  root->Stretch();
  auto* hub = root->gameObject().AddComponent<MiniGameManager>();
  MinigameRewardPopup* closing = minigame_hub_layout::ClosingPopup(root);
  hub->minigameRewardPopup = closing;
  // Sized before the loop, which writes by index: a skipped game leaves its entry empty and the
  // later games keep their own numbers.
  hub->minigameSlots.resize(MiniGameManager::kSlots);
  for (int i = 0; i < MiniGameManager::kSlots; ++i) {
    auto build = minigame_hub_layout::BuilderOfSlot(i);
    if (!build) continue;
    RectTransform* slot = RectTransform::Create("Slot " + std::to_string(i), root);
    slot->Stretch();
    hub->minigameSlots[static_cast<std::size_t>(i)] = build(slot, closing);
    slot->gameObject().SetActive(false);
  }
  // Later siblings draw on top, and the popup was created before the slots. With six slots built
  // the root has seven children, so the popup moves to index 6, over the games.
  closing->transform().SetSiblingIndex(static_cast<int>(root->transform().children().size()) - 1);
  return hub;
}

}  // namespace MiniGameHubLayout
}  // namespace wr

/*
 * Pays one reward of the weekly track when its claim button is pressed. OnClaim checks the slot
 * number, marks the slot claimed in the save, calls Pay, then lowers the quest warning count and
 * hides the button. Pay looks the reward up by slot number and credits the save, or unlocks a skin
 * through its shop entry when there is one.
 */
#include "progression/WeeklyQuestSlot.h"

#include "data/SkinData.h"
#include "platform/ui/Button.h"
#include "progression/GameSounds.h"
#include "progression/HomeLinks.h"
#include "progression/LiveSave.h"
#include "progression/NewSkinManager.h"
#include "progression/QuestManager.h"
#include "progression/SkinShopContent.h"
#include "progression/SkinShopController.h"
#include "progression/WeeklyTrack.h"

namespace wr {
namespace {
constexpr int kCoinIcon = 0;
constexpr int kGemIcon = 1;
constexpr int kTicketIcon = 2;
}  // namespace

void WeeklyQuestSlot::Awake() {
  if (btn_claim) btn_claim->AddListener([this] { OnClaim(); });
}

void WeeklyQuestSlot::OnClaim() {
  // Pay indexes kRewards with idQuest and has no check of its own, so this test must stay ahead of
  // it.
  if (idQuest < 0 || idQuest >= WeeklyTrack::kSlots) return;
  GameSounds::Play(GameSounds::kRewardShown);
  auto& claimed = LivePlayer().questDataInfo.questWeeklyClaimed;
  if (static_cast<std::size_t>(idQuest) < claimed.size()) claimed[static_cast<std::size_t>(idQuest)] = true;
  Pay();
  if (questManager) --questManager->warningPoint;
  if (btn_claim) btn_claim->gameObject().SetActive(false);
}

void WeeklyQuestSlot::Pay() {
  SkinData* save = LiveSave();
  const WeeklyTrack::Reward& reward = WeeklyTrack::kRewards[idQuest];
  const HomeLinks& home = HomeLinks::Get();
  switch (reward.kind) {
    case WeeklyTrack::RewardKind::Coins:
      save->AddMoney(reward.amount, true);
      home.ShowRewardPopup(kCoinIcon, reward.amount);
      return;
    case WeeklyTrack::RewardKind::Gems:
      save->AddGem(reward.amount, true);
      home.ShowRewardPopup(kGemIcon, reward.amount);
      return;
    case WeeklyTrack::RewardKind::Tickets:
      save->AddTicket(reward.amount, true);
      home.ShowRewardPopup(kTicketIcon, reward.amount);
      return;
    // The other kinds return once paid; only a skin goes on below the switch.
    case WeeklyTrack::RewardKind::Skin:
      break;
  }
  int skin = LivePlayer().questDataInfo.skinWeekly;
  const SkinState* state = save->GetSkinState(skin);
  // A skin that is already owned, or has no state in the save, is replaced by gems: slot 4 then
  // pays 3, the amount in its kRewards row.
  if (!state || state->isUnlock) {
    save->AddGem(reward.amount, true);
    home.ShowRewardPopup(kGemIcon, reward.amount);
    return;
  }
  if (questManager && questManager->newSkinManager) questManager->newSkinManager->ShowNewSkin(skin);
  // The shop entry does the unlocking when it can be found; without one the skin is unlocked
  // directly in the save.
  SkinShopContent* entry =
      questManager && questManager->skinShop ? questManager->skinShop->Entry(skin) : nullptr;
  if (entry)
    entry->UnlockSkin();
  else
    save->UnlockSkin(skin);
}

}  // namespace wr

/*
 * Presents a finished minigame's winnings and pays them into the save when claimed. Init stores
 * the three totals and starts a routine that reveals the lines one after another. The claim pays
 * from the stored totals, not from the lines, so claiming during the reveal still pays the full
 * amounts.
 */
#include "minigames/MinigameRewardPopup.h"

#include "data/SkinData.h"
#include "minigames/MinigameRewardContent.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiMotion.h"
#include "progression/GameSounds.h"
#include "progression/HomeLinks.h"
#include "progression/LiveSave.h"

namespace wr {
namespace minigame_reward_popup {
constexpr int kTutorialHubStep = 12;
}

void MinigameRewardPopup::Awake() {
  if (claimBtn) claimBtn->AddListener([this] { OnClaim(); });
}

void MinigameRewardPopup::Init(int gold, int gem, int ticket) {
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
  totalGold = gold;
  totalGem = gem;
  totalTicket = ticket;
  if (confetti && gold + gem + ticket > 0) confetti->SetActive(true);
  StartRoutine(UpdateStats(gold, gem, ticket));
}

void MinigameRewardPopup::AddLine(const RewardIcon& picture, int value) {
  GameObject* obj =
      Instantiate(rewardLineTemplate, vec3::zero, kIdentityRotation, group ? &group->transform() : nullptr);
  if (auto* line = obj ? obj->GetComponent<MinigameRewardContent>() : nullptr) line->Show(picture, value);
}

// Zero amounts take neither a line nor a pause. With all three won, lines appear after about 0.5,
// 1 and 1.5 seconds; with no gold, the gem line comes at 0.5.
Routine MinigameRewardPopup::UpdateStats(int gold, int gem, int ticket) {
  co_await WaitSeconds(0.5);
  if (gold > 0) {
    AddLine(goldSprite, gold);
    co_await WaitSeconds(0.5);
  }
  if (gem > 0) {
    AddLine(gemSprite, gem);
    co_await WaitSeconds(0.5);
  }
  if (ticket > 0) AddLine(ticketSprite, ticket);
}

void MinigameRewardPopup::OnClaim() {
  GameSounds::Play(GameSounds::kRewardPaid);
  gameObject().SetActive(false);
  SkinData* save = LiveSave();
  save->AddMoney(totalGold, true);
  save->AddGem(totalGem, true);
  save->AddTicket(totalTicket, true);
  // The first-play check follows the payment, so it runs with the winnings already added.
  if (TutorialStep() == minigame_reward_popup::kTutorialHubStep) HomeLinks::Get().CheckFirstPlay();
}

}  // namespace wr

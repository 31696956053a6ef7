/*
 * Fills one quest row from its definition and the live save, then pays out its stars on a claim.
 * Init copies the quest into the line and OnClaim takes the reward and id from that copy, so Init
 * has to come first. Both go through LivePlayer, which needs the front end to exist.
 */
#include "progression/DailyQuestLine.h"

#include "data/SkinData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/AddStarFx.h"
#include "progression/DailyProgress.h"
#include "progression/GameSounds.h"
#include "progression/LiveSave.h"
#include "progression/QuestManager.h"

namespace wr {

void DailyQuestLine::Awake() {
  if (btn_Claim) btn_Claim->AddListener([this] { OnClaim(); });
}

void DailyQuestLine::Init(const DailyQuestInfo& info) {
  dailyQuestInfo = info;
  if (text_discrible) text_discrible->text = info.discribleQuest;
  int progress = DailyProgress(LivePlayer().questDataInfo, info.type);
  if (text_target) text_target->text = std::to_string(progress) + "/" + std::to_string(info.numberOfTarget);
  if (text_rewardStar) text_rewardStar->text = std::to_string(info.numberOfStarReward);
  if (slider_process) {
    slider_process->maxValue = static_cast<float>(info.numberOfTarget);
    slider_process->SetValue(static_cast<float>(progress));
  }
  if (btn_Claim) btn_Claim->gameObject().SetActive(progress >= info.numberOfTarget);
}

void DailyQuestLine::OnClaim() {
  // A second press stops here, so the stars are added and the warning count lowered only once.
  if (isEarn) return;
  isEarn = true;
  GameSounds::Play(GameSounds::kRewardShown);
  if (questManager) {
    --questManager->warningPoint;
    questManager->AddStar(dailyQuestInfo.numberOfStarReward);
  }
  auto& claimed = LivePlayer().questDataInfo.questDailyClaimed;
  // A negative id casts to a huge index, so this one test covers both ends.
  if (static_cast<std::size_t>(dailyQuestInfo.idQuest) < claimed.size())
    claimed[static_cast<std::size_t>(dailyQuestInfo.idQuest)] = true;
  // Comes after the claimed flag is set, so the flag is part of what is saved.
  LiveSave()->Save();
  if (btn_Claim) btn_Claim->interactable = false;
  if (starFx) StartRoutine(starFx->Active());
}

}  // namespace wr

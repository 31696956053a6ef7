/*
 * Drives one map card. Start fills in the texts and wires the button, OnUnlock either grants the
 * map at once or asks for a rewarded ad, and OnReward lifts the cover and saves the unlock. mapId
 * must be set before Start, which prints it.
 */
#include "frontend/MapContent.h"

#include <cstdio>

#include "frontend/StageTutorial.h"
#include "frontend/StageUIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/SoundIds.h"
#include "services/StageServices.h"

namespace wr {
namespace {
// The second map opens for free during the tutorial.
constexpr std::int32_t kTutorialMap = 1;
constexpr int kCardUnlockAd = 2;
}  // namespace

std::string MapContent::NumberText(std::int32_t id) {
  // Ids count from 0, so id 9 reads "10". Sixteen bytes hold any 32-bit number with its sign.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", id + 1);
  return buf;
}

void MapContent::Start() {
  if (idMapText) idMapText->text = NumberText(mapId);
  if (roleMapText) roleMapText->text = RulerMapText(mapRuler);
  if (unlockBtn) unlockBtn->AddListener([this] { OnUnlock(); });
}

void MapContent::OnUnlock() {
  if (mapId == kTutorialMap) {
    OnReward();
    if (Stage::Step() < 7) Stage::SetStep(7);  // the step never goes back
    StageTutorial::InitOnHome();
    return;
  }
  // Nothing is unlocked yet at this point; the card changes when OnReward runs.
  if (AdsManager* ads = Stage::Ads()) ads->ShowRewardedAd(kCardUnlockAd);
}

void MapContent::OnReward() {
  Stage::PlaySfx(sfx::kClick);
  // The cover goes even when there is no save or no slot for this map to record the unlock in.
  HideUnlock();
  SkinData* save = Stage::Save();
  if (!save) return;
  auto& maps = save->database.playerInfo.mapData;
  if (mapId < 0 || static_cast<std::size_t>(mapId) >= maps.size()) return;
  maps[static_cast<std::size_t>(mapId)].isUnlock = true;
  save->Save();
}

void MapContent::HideUnlock() {
  if (lockObject) lockObject->SetActive(false);
}

void MapContent::OnCommingSoon() {
  if (lockObject) lockObject->SetActive(true);
  // The button sits on the lock cover, so it is hidden separately to leave a lock that offers no
  // unlocking.
  if (unlockBtn) unlockBtn->gameObject().SetActive(false);
  if (comingSoon) comingSoon->SetActive(true);
}

bool MapContent::isLocked() const { return lockObject && lockObject->activeSelf(); }

}  // namespace wr

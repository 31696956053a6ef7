/*
 * Shows how many participants are left on maps whose rules ask for it; Init slides the counter in
 * and writes its first value through UpdatePlayerleft.
 */
#include "match/PlayerLeft.h"

#include "match/GameManager.h"
#include "match/PvpRun.h"
#include "platform/tween/Tweens.h"

namespace wr {

// With 45 standing in the first PvP round this gives "45/40".
std::string PlayerLeft::FormatRemain(int playerRemain) {
  const PvpRun* run = PvpRun::Active();
  return std::to_string(playerRemain) + "/" + std::to_string(run ? run->requestPlayer : 1);
}

bool PlayerLeft::IsShownOnThisMap() {
  return GameManager::Instance && GameManager::Instance->mapMechanism.isPlayerRemainBanner;
}

void PlayerLeft::Init() {
  if (!IsShownOnThisMap()) return;
  Tweens::LocalMoveX(transform(), 555, 1);
  UpdatePlayerleft(GameManager::Instance->GetQuantilyPlayerAvailable());
}

void PlayerLeft::UpdatePlayerleft(int playerRemain) {
  if (!IsShownOnThisMap() || !playerleftText) return;
  playerleftText->text = FormatRemain(playerRemain);
}

}  // namespace wr

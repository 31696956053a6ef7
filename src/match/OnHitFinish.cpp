#include "match/OnHitFinish.h"

#include "match/GameManager.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"

namespace wr {

void OnHitFinish::OnTriggerEnter(Collider& other) {
  Player* p = ParticipantOf(other);
  if (!p) return;
  // Online another peer's participant finishing first means this peer's player has lost.
  bool human = p->gameObject().CompareTag(tags::kPlayer) && !p->IsRemote();
  if (human) isPlayer = true;
  idDatabase = p->playerInfo.idDatabase;
  idSkin = p->playerInfo.skinId;
  namePlayer = p->playerInfo.botName;
  hasRecord = true;
  if (GameManager::Instance) GameManager::Instance->OnRoundOver(!human);
}

}  // namespace wr

#include "match/PlanceManager.h"

#include "match/GameManager.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "match/PlayerLeft.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"

namespace wr {

void PlanceManager::OnTriggerEnter(Collider& other) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  GameObject& body = BodyOf(other);
  if (Player* p = ParticipantOf(other)) {
    if (!isEliminated) {
      p->ResetPlayer();
    } else if (!gm->isEndGame) {
      if (body.CompareTag(tags::kPlayer)) {
        gm->OnRoundOver(true);
      } else {
        body.SetActive(false);
        p->playerInfo.isEliminated = true;
        CheckVictoryOnPlance();
      }
    }
  } else if (body.CompareTag(tags::kEnemy) || body.CompareTag(tags::kObstakles) ||
             body.CompareTag(tags::kEgg)) {
    GameObject::Destroy(&body);
  } else if (body.CompareTag(tags::kMonster) && gm->itemPosList.size() > 5) {
    body.transform().SetPosition(gm->itemPosList[5] + Vec3(0, 3, 0));
  }
}

void PlanceManager::CheckVictoryOnPlance() {
  GameManager* gm = GameManager::Instance;
  if (!gm || gm->isEndGame) return;
  const int standing = gm->GetQuantilyPlayerAvailable();
  if (PlayerLeft* counter = gm->playerLeft()) counter->UpdatePlayerleft(standing);
  if (standing <= 1) gm->OnRoundOver(false);
}

}  // namespace wr

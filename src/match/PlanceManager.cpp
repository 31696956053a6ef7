#include "match/PlanceManager.h"

#include "match/GameManager.h"
#include "match/MatchNetwork.h"
#include "match/MatchServices.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "match/PlayerLeft.h"
#include "match/PvpRun.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "services/SoundIds.h"

namespace wr {
namespace plance_manager {
constexpr float kKnockedOutVolume = 0.4f;  // a rival out of the round: heard, not loud
}  // namespace plance_manager

void PlanceManager::OnTriggerEnter(Collider& other) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  GameObject& body = BodyOf(other);
  if (Player* p = ParticipantOf(other)) {
    // Online, peers wait for each other before the round starts: a fall then is no elimination
    // (its own peer could not end its round), the body just starts again.
    if (MatchNetwork::Running() && !gm->isGameStart && !gm->isEndGame) {
      if (!p->IsRemote()) p->ResetPlayer();
      return;
    }
    // Another peer's participant respawns on its own peer; its stream brings it back.
    if (!isEliminated) {
      if (!p->IsRemote()) p->ResetPlayer();
    } else if (!gm->isEndGame || p->IsRemote() || (Time::frameCount() == endFrame_ && StillStanding() > 1)) {
      // Online the others play on after this peer's player is out; their falls still count,
      // so the winner this peer names is the one left standing.
      // Whoever falls in the frame that ends the round is out as well, so a rival who fell
      // beside the player is never named the one left standing; the last one left stays
      // the winner.
      // The player of this peer ends his round; anyone else (a bot, another peer's
      // participant) drops out of it.
      if (body.CompareTag(tags::kPlayer) && !p->IsRemote()) {
        playerFell_ = true;
        gm->OnRoundOver(true);
      } else {
        body.SetActive(false);
        p->playerInfo.isEliminated = true;
        if (MatchServices::Installed())
          MatchServices::Get().PlaySound(sfx::kEliminated, plance_manager::kKnockedOutVolume);
        CheckVictoryOnPlance();
      }
      if (gm->isEndGame && endFrame_ < 0) endFrame_ = Time::frameCount();
    }
  } else if (body.CompareTag(tags::kEnemy) || body.CompareTag(tags::kObstakles) ||
             body.CompareTag(tags::kEgg)) {
    GameObject::Destroy(&body);
  } else if (body.CompareTag(tags::kMonster) && gm->itemPosList.size() > 5) {
    body.transform().SetPosition(gm->itemPosList[5] + Vec3(0, 3, 0));
  }
}

int PlanceManager::StillStanding() const {
  const int notOut = GameManager::Instance ? GameManager::Instance->GetQuantilyPlayerAvailable() : 0;
  return playerFell_ ? notOut - 1 : notOut;
}

void PlanceManager::CheckVictoryOnPlance() {
  GameManager* gm = GameManager::Instance;
  if (!gm || gm->isEndGame) return;
  const int standing = gm->GetQuantilyPlayerAvailable();
  if (PlayerLeft* counter = gm->playerLeft()) counter->UpdatePlayerleft(standing);
  // In a PvP run the round ends once the qualifiers are decided; the player still stands.
  const PvpRun* run = PvpRun::Active();
  if (run ? run->RoundDecided(standing) : standing <= 1) gm->OnRoundOver(false);
}

}  // namespace wr

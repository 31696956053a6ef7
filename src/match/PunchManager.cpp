/*
 * Runs a punching machine: Update counts down and triggers the swing, while the shove waits for
 * the animation's event, so the force comes with the swing and not with the timer. A new random
 * wait is drawn after each swing.
 */
#include "match/PunchManager.h"

#include <algorithm>
#include <vector>

#include "match/GameManager.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "match/SquashStretch.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace wr {

void PunchManager::Start() {
  if (!animator) animator = GetComponentInChildren<Animator>(true);
  timeToShoot = static_cast<float>(Random::IntInclusive(3, 7));
}

void PunchManager::Update(float dt) {
  GameManager* gm = GameManager::Instance;
  // The wait does not run down before the round starts.
  if (!gm || !gm->isGameStart) return;
  timeToShoot -= dt;
  if (timeToShoot < 0) {
    if (animator) animator->SetTrigger("Punch");
    timeToShoot = static_cast<float>(Random::IntInclusive(3, 7));
  }
}

void PunchManager::OnAnimationEvent(const std::string& name) {
  if (name != "Event_Punch") return;
  // One participant can have several colliders in reach; this list keeps the force from being
  // applied once per collider.
  std::vector<Player*> pushed;
  for (Collider* c : Physics::OverlapSphere(transform().position(), kReach, false)) {
    Player* p = ParticipantOf(*c);
    if (!p || std::find(pushed.begin(), pushed.end(), p) != pushed.end()) continue;
    pushed.push_back(p);
    p->Pushback(vector, kPower, true);
    if (auto* shape = p->GetComponent<SquashStretch>()) shape->Play(SquashStretch::Moment::Hit);
  }
}

}  // namespace wr

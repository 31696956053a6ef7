/*
 * The animation's "OnPushBack" event plays the thump, gathers the colliders around the glove and
 * turns each participant found into a ragdoll thrown along -Z.
 */
#include "maps/PushBackEvent.h"

#include <algorithm>
#include <vector>

#include "match/CheckCollision.h"
#include "match/EffectSound.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace wr {

void PushBackEvent::OnAnimationEvent(const std::string& name) {
  if (name == "OnPushBack") OnPushBack();
}

void PushBackEvent::OnPushBack() {
  PlayEffectSound(pushSound.get());
  // Without a `center` the reach is measured from this object's own position.
  const Vec3 at = center ? center->transform().position() : transform().position();
  // A body may show up with several colliders; it is thrown once.
  std::vector<Player*> thrown;
  for (Collider* c : Physics::OverlapSphere(at, kReach, false)) {
    Player* p = ParticipantOf(*c);
    // Skips colliders of no participant and those of a body already thrown, which would otherwise
    // take the push again.
    if (!p || std::find(thrown.begin(), thrown.end(), p) != thrown.end()) continue;
    thrown.push_back(p);
    if (p->checkCollision) p->checkCollision->BecomeRagdoll(Vec3(0, 0, -1), kPower, true);
  }
}

}  // namespace wr

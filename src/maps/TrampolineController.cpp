/*
 * Pushes a participant upward on any contact, whatever side it comes from; other colliders are
 * ignored.
 */
#include "maps/TrampolineController.h"

#include "match/Participants.h"
#include "match/Player.h"
#include "platform/physics/Collision.h"

namespace wr {

void TrampolineController::OnCollisionEnter(const Collision& collision) {
  if (!collision.collider) return;
  if (Player* participant = ParticipantOf(*collision.collider))
    participant->Pushback(vec3::up, static_cast<float>(power), true);
}

}  // namespace wr

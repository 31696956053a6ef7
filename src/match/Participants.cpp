/*
 * Resolves a collider to the object it acts for, so several colliders on one rigidbody all lead to
 * the same participant.
 */
#include "match/Participants.h"

#include "match/Player.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace wr {

GameObject& BodyOf(Collider& collider) {
  Rigidbody* body = collider.attachedRigidbody();
  return body ? body->gameObject() : collider.gameObject();
}

// Can be null even for a tagged body, if it has no Player.
Player* ParticipantOf(Collider& collider) {
  GameObject& body = BodyOf(collider);
  if (!body.CompareTag(tags::kPlayer) && !body.CompareTag(tags::kBot)) return nullptr;
  return body.GetComponent<Player>();
}

}  // namespace wr

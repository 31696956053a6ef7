/*
 * Remembers a respawn point, first the starting position and then each save zone touched, and puts
 * the character back there on request.
 */
#include "match/SavePosition.h"

#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace wr {

void SavePosition::Awake() { savePos = transform().position(); }

void SavePosition::OnTriggerEnter(Collider& other) {
  if (other.CompareTag(tags::kSavePos)) savePos = other.transform().position();
}

void SavePosition::MoveToSavePos() {
  Vec3 p = savePos + Vec3(0, 3, 0);
  transform().SetPosition(p);
  // Speed gathered in the fall would otherwise carry on after the move.
  if (Rigidbody* rb = GetComponent<Rigidbody>()) rb->SetVelocity(vec3::zero);
}

}  // namespace wr

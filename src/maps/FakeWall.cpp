/*
 * Frees the wall's kinematic body on the first bump by a bot or player; later bumps return early,
 * as the body is no longer kinematic.
 */
#include "maps/FakeWall.h"

#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace wr {

void FakeWall::Awake() { rg = GetComponent<Rigidbody>(); }

void FakeWall::OnCollisionEnter(const Collision& collision) {
  if (!rg || !rg->isKinematic() || !collision.gameObject) return;
  const GameObject& other = *collision.gameObject;
  if (other.CompareTag(tags::kBot) || other.CompareTag(tags::kPlayer)) rg->SetKinematic(false);
}

}  // namespace wr

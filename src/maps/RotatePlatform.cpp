/*
 * Spins the drawn disc itself, but leaves turning the player to `Player`: contact hands over this
 * platform and its speed, and the end of contact hands over null and 0.
 */
#include "maps/RotatePlatform.h"

#include "match/Player.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"

namespace wr {
namespace rotate_platform {

// Null for bots and scenery, so both collision handlers pass them by.
Player* HumanOf(const Collision& collision) {
  GameObject* other = collision.gameObject;
  return other && other->CompareTag(tags::kPlayer) ? other->GetComponent<Player>() : nullptr;
}

}  // namespace rotate_platform

void RotatePlatform::Update(float dt) {
  if (GameObject* top = spinningTop.get()) top->transform().Rotate({0, rotSpeed * dt, 0});
}

void RotatePlatform::OnCollisionEnter(const Collision& collision) {
  if (Player* p = rotate_platform::HumanOf(collision)) p->InitRotate(true, &gameObject(), rotSpeed);
}

void RotatePlatform::OnCollisionExit(const Collision& collision) {
  if (Player* p = rotate_platform::HumanOf(collision)) p->InitRotate(false, nullptr, 0);
}

}  // namespace wr

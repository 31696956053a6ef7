/*
 * Runs a tile in one of two roles, decided by isFixed. A fake tile reacts to trigger notices by
 * sinking and returning; after MakeSolid the collider is no trigger, so contacts arrive as
 * collisions and light the tile instead. Each reaction has its own flag that ignores new touches
 * until it has finished.
 */
#include "maps/FakeFlatform.h"

#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"

namespace wr {
namespace fake_flatform {
bool IsParticipant(const GameObject& g) { return g.CompareTag(tags::kBot) || g.CompareTag(tags::kPlayer); }
}  // namespace fake_flatform

void FakeFlatform::Awake() {
  if (!boxCollider) boxCollider = GetComponent<BoxCollider>();
  if (!meshRenderer) meshRenderer = GetComponentInChildren<MeshRenderer>(true);
}

void FakeFlatform::MakeSolid() {
  isFixed = true;
  if (boxCollider) boxCollider->SetTrigger(false);
}

void FakeFlatform::OnTriggerEnter(Collider& other) {
  if (!isFixed && fake_flatform::IsParticipant(other.gameObject())) Drop();
}

void FakeFlatform::OnCollisionEnter(const Collision& collision) {
  if (isFixed && collision.gameObject && fake_flatform::IsParticipant(*collision.gameObject)) Light();
}

void FakeFlatform::Drop() {
  // A second drop started midway would take the sunken position for home and leave the tile too
  // low. The flag clears after 20 seconds down and 20 back, 40 in all.
  if (isDroping) return;
  isDroping = true;
  const Vec3 home = transform().position();
  Sequence::Create()
      .Append(
          Tweens::Move(transform(), Vec3(home.x, kDropHeight, home.z), kDropSeconds).SetEase(Ease::InQuad))
      .Append(Tweens::Move(transform(), home, kDropSeconds))
      .AppendCallback([this] { isDroping = false; })
      .SetTarget(*this, this);
}

void FakeFlatform::Light() {
  // Touches while lit don't prolong the glow: it ends 10 seconds after the touch that began it.
  if (isChanging) return;
  isChanging = true;
  if (meshRenderer) meshRenderer->material = matYellow;
  Invoke(
      [this] {
        if (meshRenderer) meshRenderer->material = matNormal;
        isChanging = false;
      },
      kLitSeconds);
}

}  // namespace wr

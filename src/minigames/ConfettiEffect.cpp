/*
 * Plays one burst each time the object is enabled: the children are scattered around the centre,
 * thrown to landing points below while spinning, and the object hides itself after `seconds`.
 */
#include "minigames/ConfettiEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace wr {

void ConfettiEffect::OnEnable() {
  for (Transform* bit : transform().children()) {
    // Drops tweens left from an earlier burst, which would pull the bit away from its new path.
    Tweens::Kill(bit);
    bit->SetLocalPosition({Random::Real(-60, 60), Random::Real(-40, 40), 0});
    Vec3 landing{Random::Real(-spread, spread), Random::Real(-500, -350), 0};
    Tweens::LocalJump(*bit, landing, Random::Real(300, 600), 1, seconds).SetEase(Ease::Linear);
    Tweens::LocalRotate(*bit, {0, 0, Random::Real(-720, 720)}, seconds, RotateMode::FastBeyond360);
  }
  Ref<GameObject> self = &gameObject();
  Invoke(
      [self] {
        // The object may be gone by the time the delay ends.
        if (self) self->SetActive(false);
      },
      seconds);
}

}  // namespace wr

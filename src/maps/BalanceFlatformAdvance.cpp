#include "maps/BalanceFlatformAdvance.h"

#include "maps/CountPlayerInZone.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace wr {

float BalanceFlatformAdvance::Angle() const { return EulerAngles(transform().rotation()).z; }

// The turn is taken once a frame but scaled by the physics step, as the seesaw was tuned.
void BalanceFlatformAdvance::Update(float) {
  if (!GameManager::Instance || !GameManager::Instance->isGameStart) return;
  if (!rightZone || !leftZone) return;
  const int right = rightZone->countPlayer, left = leftZone->countPlayer;
  if (right == left) return;
  const float z = Angle();
  const float step =
      static_cast<float>(right > left ? right - left : left - right) * rotationSpeed * Time::fixedDeltaTime();
  if (right > left) {
    if (z >= 180 && z <= 360 - maxRotationAngle) return;
    transform().SetRotation(Euler(0, 0, -step) * transform().rotation());  // about the back axis
  } else {
    if (z >= maxRotationAngle && z <= 180) return;
    transform().SetRotation(Euler(0, 0, step) * transform().rotation());  // about the forward axis
  }
}

}  // namespace wr

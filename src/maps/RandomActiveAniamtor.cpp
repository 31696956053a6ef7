/*
 * The animator is switched off on waking, a random delay is counted down, and then it is switched
 * on once.
 */
#include "maps/RandomActiveAniamtor.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace wr {

void RandomActiveAniamtor::Awake() {
  animator = GetComponent<Animator>();
  if (animator) animator->SetEnabled(false);
  ramdomTime = static_cast<float>(Random::IntInclusive(0, kLatestStartSeconds));
}

void RandomActiveAniamtor::Update(float dt) {
  if (isActive) return;
  // A draw of 0 starts the animation on the first update.
  if (ramdomTime > 0) {
    ramdomTime -= dt;
    return;
  }
  isActive = true;
  if (animator) animator->SetEnabled(true);
}

}  // namespace wr

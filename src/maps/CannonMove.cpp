/*
 * Starts a single endless eased tween; one full cycle takes 6 s.
 */
#include "maps/CannonMove.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace wr {

void CannonMove::Start() {
  Tweens::LocalMoveY(transform(), kDepth, kSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace wr

/*
 * One yoyo tween carries local x from its starting value to -83 and back, 300 s each way.
 */
#include "maps/MoveClound.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace wr {

void MoveClound::Start() {
  Tweens::LocalMoveX(transform(), kFarX, kCrossingSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo)
      .SetTarget(*this, this);
}

}  // namespace wr

/*
 * The first activation builds one endless tween sequence, and later calls do nothing. Every frame
 * the height alone decides whether the nav cut is on, whatever the sequence is doing.
 */
#include "maps/MoveUpDown.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace wr {

void MoveUpDown::Active() {
  if (isStarted_) return;
  isStarted_ = true;
  pause = static_cast<float>(Random::IntInclusive(kShortestPause, kLongestPause));
  // A pause of 3 s gives 2.25 s of calm and 0.75 s of trembling, so the plate sinks on time with
  // or without a look.
  const float calm = std::max(0.f, pause - kWarningSeconds);
  Sequence loop = Sequence::Create();
  if (look) {
    ShakeParams tremble;
    tremble.duration = pause - calm;
    tremble.strength = Vec3(0.12f, 0.05f, 0.12f);
    tremble.vibrato = 30;
    loop.AppendInterval(calm).Append(Tweens::ShakePosition(look->transform(), tremble));
  } else {
    loop.AppendInterval(pause);
  }
  loop.Append(Tweens::LocalMoveY(transform(), kLoweredHeight, kMoveSeconds).SetEase(Ease::InQuad))
      .AppendInterval(pause)
      .Append(Tweens::LocalMoveY(transform(), kRaisedHeight, kMoveSeconds));
  loop.SetTarget(*this, this).SetLoops(-1);
}

void MoveUpDown::Update(float /*dt*/) {
  if (!navCut) return;
  const bool away = transform().localPosition().y < kCutBelowHeight;
  // Switches only on a change, not every frame.
  if (navCut->activeSelf() != away) navCut->SetActive(away);
}

}  // namespace wr

/*
 * Starts scale shakes and slides through Tweens. PopWith keeps the running shake in a PopState
 * component on the object itself, so calls made at different times find the same tween.
 */
#include "platform/ui/UiMotion.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace wr::UiMotion {
namespace {

// Remembers the running pop of an object so the next pop can finish it first.
struct PopState : Component {
  Tween running;
};

}  // namespace

Tween PopWith(Transform& t, float duration, float strength) {
  GameObject& obj = t.gameObject();
  auto* state = obj.GetComponent<PopState>();
  if (!state) state = obj.AddComponent<PopState>();
  // Must come before ShakeScale: the old shake ends at its resting scale first, so the new one
  // does not take a half-shaken size as its base.
  state->running.Kill(true);
  ShakeParams p;
  p.duration = duration;
  p.strength = Vec3(strength);
  p.vibrato = 1;
  p.randomness = 90;
  p.fadeOut = true;
  state->running = Tweens::ShakeScale(t, p);
  return state->running;
}

Tween Pop(Transform& popup) { return PopWith(popup, 0.2f, 0.2f); }

Tween SlideX(Transform& panel, float x, float duration) { return Tweens::LocalMoveX(panel, x, duration); }
Tween SlideY(Transform& panel, float y, float duration) { return Tweens::LocalMoveY(panel, y, duration); }

}  // namespace wr::UiMotion

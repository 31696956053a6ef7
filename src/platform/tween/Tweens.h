#pragma once
#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace wr {

// Fast takes the shortest way to the end rotation; FastBeyond360 turns through the Euler
// angles as given, so -1440 about z is four whole turns.
enum class RotateMode { Fast, FastBeyond360 };

struct ShakeParams {
  float duration = 1;
  Vec3 strength{1, 1, 1};  // per axis; degrees for rotation
  int vibrato = 10;        // shakes per second
  float randomness = 90;   // degrees of spread between one shake's direction and the next
  bool snapping = false;   // whole values only
  bool fadeOut = true;     // shakes weaken towards the end
};

// Tween factories. Every tween starts from the value it finds on its first frame (after its
// delay) and dies with its target. The default ease is OutQuad (Linear for shakes).
namespace Tweens {

Tween Move(Transform& t, Vec3 end, float duration);
Tween LocalMove(Transform& t, Vec3 end, float duration);
Tween LocalMoveX(Transform& t, float x, float duration);
Tween LocalMoveY(Transform& t, float y, float duration);
Tween Rotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween Scale(Transform& t, Vec3 end, float duration);
Tween Scale(Transform& t, float end, float duration);
Tween ScaleX(Transform& t, float x, float duration);
// Moves along arcs of height `power` (world y), landing `jumps` times; the last at `end`.
Tween Jump(Transform& t, Vec3 end, float power, int jumps, float duration);
Tween LocalJump(Transform& t, Vec3 end, float power, int jumps, float duration);
// Shakes around the value found at the start and ends back on it.
Tween ShakePosition(Transform& t, const ShakeParams& p);
Tween ShakeRotation(Transform& t, const ShakeParams& p);
Tween ShakeScale(Transform& t, const ShakeParams& p);

// Any value through a getter and a setter (no target: it lives until it ends or is killed).
Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
Tween To(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float duration);
// From `from` to `to`, handing each value to `set`.
Tween Float(float from, float to, float duration, std::function<void(float)> set);
// Whole numbers counting from `from` to `to`.
Tween Counter(int from, int to, float duration, std::function<void(int)> set);

// Kills every tween whose target is `target` (a Transform, a widget...); returns how many.
int Kill(const void* target, bool complete = false);
void KillAll();
bool IsTweening(const void* target);

}  // namespace Tweens
}  // namespace wr

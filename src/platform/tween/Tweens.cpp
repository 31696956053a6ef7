/*
 * Builds the ready-made tweens as pairs of closures: begin reads the start value when the delay is
 * over, and apply writes the value for each eased progress. Make wraps a pair in a core and
 * registers it with the runner, while OnTransform also ties it to the transform's game object. The
 * start value sits in a shared pointer because both closures need the same storage.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/tween/Shake.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenRunner.h"

namespace wr::Tweens {
namespace {

// Eases such as Back and Elastic run past 1 and below 0; the value must follow them.
float Mix(float a, float b, float e) { return a + (b - a) * e; }

// The tween is registered before the caller's setters run; they still count, since the runner
// advances it on a later tick.
Tween Make(std::function<void()> begin, std::function<void(float)> apply, float duration,
           Ease ease = Ease::OutQuad) {
  auto core = std::make_shared<ValueTweenCore>(std::move(begin), std::move(apply));
  core->duration = duration;
  core->ease = ease;
  core->easeParams = DefaultEaseParams(ease);
  TweenRunner::Get().Add(core);
  return Tween(core);
}

Tween OnTransform(Transform& t, std::function<void()> begin, std::function<void(float)> apply, float duration,
                  Ease ease = Ease::OutQuad) {
  Tween tw = Make(std::move(begin), std::move(apply), duration, ease);
  // The game object decides how long the tween lives, and the transform's address is the id that
  // Kill and IsTweening match. The closures hold a raw Transform pointer, so they depend on this
  // liveness check being made before they run.
  tw.SetTarget(t.gameObject(), &t);
  return tw;
}

// Start and end of a Vec3 property of a transform, read on the tween's first frame.
template <class Get, class Set>
Tween Vec3Tween(Transform& t, Vec3 end, float duration, Get get, Set set) {
  // Empty until begin fills it, so a move queued behind a delay starts from wherever the transform
  // is by then.
  auto start = std::make_shared<Vec3>();
  Transform* tr = &t;
  return OnTransform(
      t, [=] { *start = get(*tr); }, [=](float e) { set(*tr, glm::mix(*start, end, e)); }, duration);
}

// One axis of a Vec3 property; the other axes stay free for other tweens.
template <class Get, class Set>
Tween AxisTween(Transform& t, int axis, float end, float duration, Get get, Set set) {
  auto start = std::make_shared<float>();
  Transform* tr = &t;
  return OnTransform(
      t, [=] { *start = get(*tr)[axis]; },
      [=](float e) {
        // Reads the whole vector again each frame and changes one axis. Writing back a stored
        // vector would undo an X tween and a Y tween running together on the same transform.
        Vec3 v = get(*tr);
        // Going from 100 to 555, an overshoot of 1.1 gives 600.5.
        v[axis] = Mix(*start, end, e);
        set(*tr, v);
      },
      duration);
}

// These small accessors let the move, scale and shake tweens share the same templates.
auto LocalPos() {
  return [](Transform& x) { return x.localPosition(); };
}
auto SetLocalPos() {
  return [](Transform& x, Vec3 v) { x.SetLocalPosition(v); };
}
auto LocalScl() {
  return [](Transform& x) { return x.localScale(); };
}
auto SetLocalScl() {
  return [](Transform& x, Vec3 v) { x.SetLocalScale(v); };
}

Tween RotateTween(Transform& t, Vec3 euler, float duration, RotateMode mode, bool local) {
  Transform* tr = &t;
  // Blending the angles themselves keeps whole turns: from 0 to -1440, halfway is -720. The
  // quaternion path below cannot do this, since 360 degrees and 0 are the same rotation.
  if (mode == RotateMode::FastBeyond360) {
    auto start = std::make_shared<Vec3>();
    return OnTransform(
        t, [=] { *start = local ? tr->localEulerAngles() : tr->eulerAngles(); },
        [=](float e) {
          Vec3 v = glm::mix(*start, euler, e);
          local ? tr->SetLocalEulerAngles(v) : tr->SetEulerAngles(v);
        },
        duration);
  }
  auto start = std::make_shared<Quat>();
  Quat end = Euler(euler);
  return OnTransform(
      t, [=] { *start = local ? tr->localRotation() : tr->rotation(); },
      [=](float e) {
        // Slerp turns at an even rate along the shorter arc between the two rotations.
        Quat q = glm::slerp(*start, end, e);
        local ? tr->SetLocalRotation(q) : tr->SetRotation(q);
      },
      duration);
}

Tween JumpTween(Transform& t, Vec3 end, float power, int jumps, float duration, bool local) {
  auto start = std::make_shared<Vec3>();
  Transform* tr = &t;
  // Zero or negative jump counts become one, so the motion still has an arc.
  int n = std::max(jumps, 1);
  Tween tw = OnTransform(
      t, [=] { *start = local ? tr->localPosition() : tr->position(); },
      [=](float e) {
        // The whole part of phase counts finished jumps and f is the progress within the current
        // one. With 2 jumps and power 3, e = 0.25 gives f = 0.5, the top of the first arc, 3 above
        // the track.
        float phase = e * static_cast<float>(n);
        float f = phase - std::floor(phase);
        // Keeps the arc flat at the end, also when a caller sets an ease that runs past 1.
        if (e >= 1) f = 0;
        Vec3 p = glm::mix(*start, end, e);
        // 4f(1 - f) is 0 at takeoff and landing and 1 in the middle, so power is the height above
        // the straight line from start to end.
        p.y += power * 4 * f * (1 - f);
        local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
      },
      duration);
  // The arc carries the motion; the ground track moves evenly.
  tw.SetEase(Ease::Linear);
  return tw;
}

template <class Get, class Set>
Tween ShakeTween(Transform& t, const ShakeParams& p, Get get, Set set) {
  auto start = std::make_shared<Vec3>();
  // ShakePath has no default constructor, so a first path fills the pointer; begin replaces it
  // with a fresh one. Begin runs once, so looped cycles repeat the same shake.
  auto path = std::make_shared<ShakePath>(p);
  Transform* tr = &t;
  return OnTransform(
      t,
      [=] {
        *start = get(*tr);
        *path = ShakePath(p);
      },
      [=](float e) { set(*tr, *start + path->At(e)); }, p.duration, Ease::Linear);
}

}  // namespace

Tween Move(Transform& t, Vec3 end, float duration) {
  return Vec3Tween(
      t, end, duration, [](Transform& x) { return x.position(); },
      [](Transform& x, Vec3 v) { x.SetPosition(v); });
}

Tween LocalMove(Transform& t, Vec3 end, float duration) {
  return Vec3Tween(t, end, duration, LocalPos(), SetLocalPos());
}

// Axis 0 is x and axis 1 is y, as the vector is indexed.
Tween LocalMoveX(Transform& t, float x, float duration) {
  return AxisTween(t, 0, x, duration, LocalPos(), SetLocalPos());
}

Tween LocalMoveY(Transform& t, float y, float duration) {
  return AxisTween(t, 1, y, duration, LocalPos(), SetLocalPos());
}

Tween Rotate(Transform& t, Vec3 euler, float duration, RotateMode mode) {
  return RotateTween(t, euler, duration, mode, false);
}

Tween LocalRotate(Transform& t, Vec3 euler, float duration, RotateMode mode) {
  return RotateTween(t, euler, duration, mode, true);
}

Tween Scale(Transform& t, Vec3 end, float duration) {
  return Vec3Tween(t, end, duration, LocalScl(), SetLocalScl());
}

// Vec3(end) puts the same value in all three axes.
Tween Scale(Transform& t, float end, float duration) { return Scale(t, Vec3(end), duration); }

Tween ScaleX(Transform& t, float x, float duration) {
  return AxisTween(t, 0, x, duration, LocalScl(), SetLocalScl());
}

Tween Jump(Transform& t, Vec3 end, float power, int jumps, float duration) {
  return JumpTween(t, end, power, jumps, duration, false);
}

Tween LocalJump(Transform& t, Vec3 end, float power, int jumps, float duration) {
  return JumpTween(t, end, power, jumps, duration, true);
}

// Offsets are added to the local position, so strength is measured in the parent's space.
Tween ShakePosition(Transform& t, const ShakeParams& p) {
  return ShakeTween(t, p, LocalPos(), SetLocalPos());
}

// Offsets are added to the local Euler angles, in degrees.
Tween ShakeRotation(Transform& t, const ShakeParams& p) {
  return ShakeTween(
      t, p, [](Transform& x) { return x.localEulerAngles(); },
      [](Transform& x, Vec3 v) { x.SetLocalEulerAngles(v); });
}

Tween ShakeScale(Transform& t, const ShakeParams& p) { return ShakeTween(t, p, LocalScl(), SetLocalScl()); }

// The getter is called once, on the first frame after the delay. No target is set, so whatever the
// two functions refer to must outlive the tween, unless the caller adds SetTarget.
template <class V>
static Tween GetSet(std::function<V()> get, std::function<void(V)> set, V end, float duration) {
  auto start = std::make_shared<V>();
  return Make([=] { *start = get(); }, [=](float e) { set(glm::mix(*start, end, e)); }, duration);
}

Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return GetSet<float>(std::move(get), std::move(set), end, duration);
}

Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
  return GetSet<Vec3>(std::move(get), std::move(set), end, duration);
}

Tween To(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float duration) {
  return GetSet<Vec4>(std::move(get), std::move(set), end, duration);
}

// The start is fixed by the caller, so there is no begin step to run.
Tween Float(float from, float to, float duration, std::function<void(float)> set) {
  return Make(
      nullptr, [=](float e) { set(Mix(from, to, e)); }, duration);
}

// Rounds to the nearest whole number: from 0 to 10, progress 0.26 shows 3. The setter is called on
// each update, even when the number has not changed.
Tween Counter(int from, int to, float duration, std::function<void(int)> set) {
  return Make(
      nullptr,
      [=](float e) {
        set(static_cast<int>(std::lround(Mix(static_cast<float>(from), static_cast<float>(to), e))));
      },
      duration);
}

// Tweens without a target have a null id, so passing null matches those. Tweens inside a sequence
// are not matched; kill the sequence instead.
int Kill(const void* target, bool complete) { return TweenRunner::Get().Kill(target, complete); }
// Nothing jumps to its end here: OnKill fires, OnComplete does not.
void KillAll() { TweenRunner::Get().KillAll(); }
bool IsTweening(const void* target) { return TweenRunner::Get().IsTweening(target); }

}  // namespace wr::Tweens

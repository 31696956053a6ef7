/*
 * Passes a component's requests on to its owner object and to the engine, which keeps the lists
 * and does the work. The base frame hooks take the component out of the matching engine pass,
 * while the base stay hooks set flags that hearsStays reads. Delayed calls are small coroutines
 * started like other routines, so they stop when the component is disabled.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace wr {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view t) const { return owner_->CompareTag(t); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroying_ && owner_->activeInHierarchy(); }

void Component::Update(float) { Engine::Get().MarkHookUnused(*this, Engine::kUpdateHook); }
void Component::FixedUpdate(float) { Engine::Get().MarkHookUnused(*this, Engine::kFixedUpdateHook); }
void Component::LateUpdate(float) { Engine::Get().MarkHookUnused(*this, Engine::kLateUpdateHook); }
void Component::OnCollisionStay(const Collision&) { quietCollisionStay_ = true; }
void Component::OnTriggerStay(Collider&) { quietTriggerStay_ = true; }

void Component::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // On an inactive object only the flag changes; Activate reads it when the object becomes active.
  if (!owner_->activeInHierarchy() || destroying_) return;
  if (on)
    Engine::Get().Activate(this);
  else
    Engine::Get().Deactivate(this);
}

RoutineId Component::StartRoutine(Routine routine) {
  return Engine::Get().StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) { Engine::Get().StopRoutine(id); }
void Component::StopAllRoutines() { Engine::Get().StopRoutinesOf(this); }

namespace {
// fn is taken by value so it lives in the coroutine frame; a reference would dangle once Invoke
// returns.
Routine CallAfter(std::function<void()> fn, float delay) {
  co_await WaitSeconds(delay);
  fn();
}
Routine CallRepeating(std::function<void()> fn, float delay, float period) {
  co_await WaitSeconds(delay);
  // Ends only when the routine is stopped or fn throws.
  for (;;) {
    fn();
    co_await WaitSeconds(period);
  }
}
}  // namespace

RoutineId Component::Invoke(std::function<void()> fn, float delay) {
  return StartRoutine(CallAfter(std::move(fn), delay));
}

RoutineId Component::InvokeRepeating(std::function<void()> fn, float delay, float period) {
  return StartRoutine(CallRepeating(std::move(fn), delay, period));
}

}  // namespace wr

#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace wr {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Base of all behaviour. Hooks run in the engine's frame order; an object that is inactive
// (or a component that is disabled) gets no updates, contacts or triggers.
class Component : public Object {
 public:
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Timed routines belong to this component and stop when it is disabled or destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  // Calls fn after `delay` scaled seconds (a routine of this component).
  RoutineId Invoke(std::function<void()> fn, float delay);
  RoutineId InvokeRepeating(std::function<void()> fn, float delay, float period);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component without its own per-frame hook is left out of that hook's pass from the
  // first frame on (the base versions tell the engine).
  virtual void Update(float dt);
  virtual void FixedUpdate(float dt);
  virtual void LateUpdate(float dt);
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision&) {}
  // Staying touches are told only to components with their own stay hooks, from the second
  // step on (the base versions note that there is nobody to tell).
  virtual void OnCollisionStay(const Collision&);
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&);
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnAnimationEvent(const std::string& /*name*/) {}
  // False once the base version of that stay hook has run.
  bool hearsStays(bool trigger) const { return !(trigger ? quietTriggerStay_ : quietCollisionStay_); }

 private:
  friend class GameObject;
  friend class Engine;
  friend class FrameHookList;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
  bool destroying_ = false;
  bool inBatchQueue_ = false;        // waiting in the engine's batch for its activation
  bool startedRoutines_ = false;     // has ever started a routine, so disabling must look for them
  bool quietCollisionStay_ = false;  // has no OnCollisionStay of its own
  bool quietTriggerStay_ = false;    // has no OnTriggerStay of its own
  std::uint64_t registration_ = 0;   // when it joined the engine; orders the frame passes
};

}  // namespace wr

#include "platform/core/GameObject.h"

namespace wr {
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner_->GetComponentsInChildren<T>(includeInactive);
}
}  // namespace wr

#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

enum class ForceMode {
  Force,           // continuous: dv = F * step / mass (700 on mass 1 at 0.02 s -> 14 u/s)
  Impulse,         // dv = F / mass
  VelocityChange,  // dv = F
};

// A physics body for this object and the colliders on it and its children.
// Kinematic bodies are moved by code (MovePosition) and carry dynamic bodies standing on them.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool on);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  // Rotation axes that physics may not turn (characters freeze all three).
  void SetFreezeRotation(bool x, bool y, bool z);
  void SetFreezeRotation(bool all) { SetFreezeRotation(all, all, all); }
  // Speed below which the body may sleep; 0 means it never sleeps.
  void SetSleepThreshold(float t);
  void SetDrag(float linear, float angular = 0.05f);

  Vec3 velocity() const;
  void SetVelocity(Vec3 v);
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 v);
  void AddForce(Vec3 f, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 t, ForceMode mode = ForceMode::Force);
  // Kinematic moves, applied at the next physics step (bodies on top are carried).
  void MovePosition(Vec3 p);
  void MoveRotation(Quat q);
  Vec3 position() const;
  Quat rotation() const;
  void WakeUp();
  // Resting bodies fall asleep (no simulation) until something touches or moves them.
  bool isSleeping() const;

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float mass_ = 1;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wr

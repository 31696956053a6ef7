#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

class AnimatorController;

// Plays the states of an AnimatorController on the limb hierarchy under this object.
// Runs headless too: gameplay waits on its events (landing, punch impact, swing, shot),
// which are delivered as OnAnimationEvent(name) to the components of this object and,
// when `eventReceiver` is set, to that object's components.
//
// Each frame (after routines, before LateUpdate) every layer first takes the first transition
// whose conditions hold (any-state transitions before the playing state's own; none while it
// is still cross-fading), then advances; events passed on the way fire once per pass, however
// long the frame. Layers above the base cover the layers below with their weight, but only on
// the bones and channels their clips key. Bones are found by path when the animator first
// runs; missing bones are skipped. The pose of a frame is written to the bones when somebody
// first reads or moves one of them (or anything hanging below), so a run that draws nothing
// and reads no bone poses nothing; events and clip times run every frame all the same.
class Animator : public Component, private PoseSource {
 public:
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  // Unknown names are ignored with one warning per name.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool v);
  void SetInteger(const std::string& name, int v);
  void SetFloat(const std::string& name, float v);
  bool GetBool(const std::string& name) const;  // also tells whether a trigger is waiting
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;
  // Name of the state playing on a layer, and its normalized time (0..1 per loop; a state
  // that plays once stays at 1 when done).
  std::string CurrentState(int layer = 0) const;
  float NormalizedTime(int layer = 0) const;
  // Jumps straight to a state (no cross-fade), from a normalized time.
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
  // Finds the bones again and takes their current local pose as the rest pose (after the
  // limbs were rebuilt).
  void Rebind();
  float speed = 1.f;

  // Also notified of every event (e.g. the ragdoll rig's helper sits on another object).
  Ref<GameObject> eventReceiver;

  const AnimatorController& controller() const { return *controller_; }

  struct Impl;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct AnimatorSystem;
  void Tick(float dt);
  void Bind();
  void ReleaseBones();
  void WritePose() override;
  void DeliverEvents();

  std::shared_ptr<const AnimatorController> controller_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wr

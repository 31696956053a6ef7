#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

class AnimatorController;

// Plays the states of an AnimatorController on the limb hierarchy under this object.
// Runs headless too: gameplay waits on its events (landing, punch impact, swing, shot),
// which are delivered as OnAnimationEvent(name) to the components of this object and,
// when `eventReceiver` is set, to that object's components.
class Animator : public Component {
 public:
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool v);
  void SetInteger(const std::string& name, int v);
  void SetFloat(const std::string& name, float v);
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;
  // Name of the state playing on a layer, and its normalized time (0..1 per loop).
  std::string CurrentState(int layer = 0) const;
  float NormalizedTime(int layer = 0) const;
  float speed = 1.f;

  // Also notified of every event (e.g. the ragdoll rig's helper sits on another object).
  Ref<GameObject> eventReceiver;

  struct Impl;

 protected:
  void Awake() override;

 private:
  friend struct AnimatorSystem;
  std::shared_ptr<const AnimatorController> controller_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wr

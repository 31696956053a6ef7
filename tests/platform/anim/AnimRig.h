#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"

namespace wr::test {

// Remembers the animation events it is sent.
struct EventLog : Component {
  std::vector<std::string> names;
  void OnAnimationEvent(const std::string& name) override { names.push_back(name); }
  int Count(const std::string& name) const { return int(std::count(names.begin(), names.end(), name)); }
};

// A clip that holds one rotation of one bone, with optional events.
inline std::shared_ptr<AnimationClip> HoldClip(std::string name, std::string bone, Vec3 euler,
                                               float length = 1.f, std::vector<AnimationEvent> events = {}) {
  auto c = std::make_shared<AnimationClip>();
  c->name = std::move(name);
  c->length = length;
  c->tracks = {{std::move(bone), {{0, euler}}, {}}};
  c->events = std::move(events);
  return c;
}

// An object "Rig" with the bones Hips and Hips/ArmL, an event log and an animator.
struct AnimRig {
  GameObject* root;
  Transform* hips;
  Transform* arm;
  EventLog* log;
  Animator* animator;

  explicit AnimRig(std::shared_ptr<const AnimatorController> controller) {
    root = GameObject::Create("Rig");
    hips = &GameObject::Create("Hips", &root->transform())->transform();
    arm = &GameObject::Create("ArmL", hips)->transform();
    log = root->AddComponent<EventLog>();
    animator = root->AddComponent<Animator>(std::move(controller));
  }
};

// Angle in degrees between a bone's local rotation and the given Euler rotation.
inline float DegreesFrom(const Transform& t, Vec3 euler) {
  float d = std::min(1.f, std::abs(glm::dot(Euler(euler), t.localRotation())));
  return glm::degrees(2 * std::acos(d));
}

}  // namespace wr::test

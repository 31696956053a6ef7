#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Collider;

// A piston whose own animation shoves its head out and pulls it back. The head (tagged
// "Obstakles") is solid only while it is out, so it knocks over whoever it strikes and is
// no obstacle while it rests.
class PistonObstankes : public Component {
 public:
  static constexpr const char* kActiveEvent = "EventActive";
  static constexpr const char* kDeActiveEvent = "EventDeActive";

  Ref<Collider> m_collider;

  void Awake() override;
  void OnAnimationEvent(const std::string& name) override;
  void EventActive();
  void EventDeActive();
};

}  // namespace wr

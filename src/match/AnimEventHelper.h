#pragma once
#include "platform/core/Component.h"

namespace wr {

class Player;
class HitBehavior;
class ShootingBehavior;
class IGemCarrier;

// Sits on the animated model and hands its events to the character's parts.
class AnimEventHelper : public Component {
 public:
  void Awake() override;
  void OnAnimationEvent(const std::string& name) override;

 private:
  Ref<Player> player_;
  Ref<HitBehavior> hitBehavior_;
  Ref<ShootingBehavior> shootingBehavior_;
  IGemCarrier* gemManager_ = nullptr;
};

}  // namespace wr

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/nav/BezierCurve.h"

namespace wr {

class BezierPath;
class Player;

// Carries its character along a curve (a zip line, a ride) at a steady speed: no steering
// while it rides, and upright again when it gets off.
class PathRider : public Component {
 public:
  static constexpr float kRideSpeed = 5;

  Ref<BezierPath> curve;  // the one being ridden
  EndOfPath endOfPathInstruction = EndOfPath::Stop;
  float speed = kRideSpeed;
  float distanceTravelled = 0;
  Ref<Player> player;

  void Init(BezierPath& ridden);
  void OnOut();
  void FixedUpdate(float dt) override;
  void OnDestroy() override { StopListening(); }

 private:
  void Place();
  void StopListening();
  int changedListener_ = 0;
};

}  // namespace wr

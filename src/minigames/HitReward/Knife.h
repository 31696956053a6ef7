#pragma once
#include "platform/core/Component.h"
#include "platform/physics2d/Contact2DReceiver.h"

namespace wr::HitReward {

class GameController;

// The thrown knife: once thrown it rises a fixed distance every physics step until its tip
// (a 2D trigger) touches the wheel or a knife stuck in it, and tells the game which.
class Knife : public Component, public Contact2DReceiver {
 public:
  static constexpr const char* kKnifeTag = "Knife";

  float speed = 40;  // board units per physics step
  bool move = true;
  bool thrown = false;
  GameController* game = nullptr;

  void MoveRoutine() { thrown = true; }
  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  void FixedUpdate(float dt) override;
};

}  // namespace wr::HitReward

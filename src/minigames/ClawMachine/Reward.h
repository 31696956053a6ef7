#pragma once
#include "platform/core/Component.h"
#include "platform/physics2d/Contact2DReceiver.h"

namespace wr::ClawMachine {

class GameController;

// A prize token in the box; caught when it is inside the claw ("clawInside") at the top.
class Reward : public Component, public Contact2DReceiver {
 public:
  static constexpr const char* kInsideTag = "clawInside";

  int rewardType = 0;  // the index of its prize kind
  bool collisitonDetected = false;
  GameController* game = nullptr;

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace wr::ClawMachine

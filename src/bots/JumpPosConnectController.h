#pragma once
#include "platform/core/Component.h"

namespace wr {

class BotController;

// Sits on each bot's body (trigger notices reach the body's own components): a
// "JumpPosConnect" zone at a gap makes the bot leap it.
class JumpPosConnectController : public Component {
 public:
  BotController* player = nullptr;

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
  // A bot that lands (or stops) inside a connector zone jumps again instead of waiting at
  // the edge; jump points stay one jump per entry, as for bots.
  void OnTriggerStay(Collider& other) override;
};

}  // namespace wr

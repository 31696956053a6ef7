#pragma once
#include "platform/core/Component.h"

namespace wr {

class BotController;

// Sits on a child of each bot: a "JumpPosConnect" zone at a gap makes the bot leap it.
class JumpPosConnectController : public Component {
 public:
  BotController* player = nullptr;

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
  // A bot that lands (or stops) inside the zone jumps again instead of waiting at the edge.
  void OnTriggerStay(Collider& other) override;
};

}  // namespace wr

#pragma once
#include "match/MapID.h"
#include "platform/core/Component.h"

namespace wr {

class BotController;

// A map's own bot strategy: how a bot chooses where to go to play that map's rule. The
// controller runs the shared behaviours and hands over the frames they leave free.
class IBotMovement : public Component {
 public:
  BotController* controller = nullptr;

  virtual void Init() = 0;
  virtual void Movement() = 0;
  // Picks the bot's `target` when it has none.
  virtual void FindTarget() = 0;

  // Adds the strategy of `map` to the bot's object; nullptr for maps without one.
  static IBotMovement* AttachFor(MapID map, GameObject& bot);
};

}  // namespace wr

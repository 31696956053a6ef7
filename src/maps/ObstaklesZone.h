#pragma once
#include "platform/core/Component.h"

namespace wr {

// The ground a hazard sweeps: a bot walking in turns aside until it is out again (the zone
// carries the "ObstaklesView" tag, whose exit frees the bot).
class ObstaklesZone : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wr

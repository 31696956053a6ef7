#pragma once
#include "bots/IBotMovement.h"

namespace wr {

// MAP_01: catch a runaway creature, carry it to a drop point at the cage, repeat.
class MovementMap_1 : public IBotMovement {
 public:
  int randomValue = 0;  // the drop point of itemPosList this bot delivers to

  void Init() override;
  void Movement() override;
  void FindTarget() override;
};

}  // namespace wr

#pragma once
#include "bots/IBotMovement.h"

namespace wr {

class HoldEggList;

// MAP_06, the eggs: with an egg in hand, run it to the bot's own nest; otherwise go for a
// free egg, or, half the time, steal one from the fullest rival nest.
class MovementMap_6 : public IBotMovement {
 public:
  void Init() override;
  void Movement() override;
  void FindTarget() override;

 private:
  static HoldEggList* Nests();
};

}  // namespace wr

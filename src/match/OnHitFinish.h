#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wr {

// The finish line of race maps: the first crossing ends the round, and the record keeps the
// last participant to cross.
class OnHitFinish : public Component {
 public:
  int idDatabase = 0;
  int idSkin = 0;
  std::string namePlayer;
  bool isPlayer = false;
  bool hasRecord = false;  // someone has crossed

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wr

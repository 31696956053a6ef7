#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class MoveUpDown;

// Starts a map's sinking plates in waves once the round runs: the outer plates at once, the
// inner ones later, so the safe ground shrinks and every round comes to an end.
class SinkingFloorSchedule : public Component {
 public:
  struct Wave {
    float startAfter;  // round seconds
    std::vector<Ref<MoveUpDown>> plates;
  };

  std::vector<Wave> waves;  // in start order
  float roundTime = 0;

  void Update(float dt) override;

 private:
  std::size_t started_ = 0;
};

}  // namespace wr

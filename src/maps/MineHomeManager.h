#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

// The gem deposit of the mining map: a full carrier walking in delivers its five gems for a
// point, and one more gem figure lights up on the pile.
class MineHomeManager : public Component {
 public:
  std::vector<Ref<GameObject>> gems;  // figures shown one by one, hidden at the start
  int gemCount = 0;                   // deliveries so far

  void OnTriggerEnter(Collider& other) override;

 private:
  void ShowNextFigure();
};

}  // namespace wr

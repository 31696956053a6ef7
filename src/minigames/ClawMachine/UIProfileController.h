#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr::ClawMachine {

class GameController;

// The legend of prize kinds beside the box: one element per kind, shown when the kind is
// tossed in at all.
class UIProfileController : public Component {
 public:
  std::vector<Ref<GameObject>> UIProfileElements;
  Ref<GameController> game;

  void SetActiveElements();

 protected:
  void Start() override { SetActiveElements(); }
};

}  // namespace wr::ClawMachine

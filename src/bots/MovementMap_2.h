#pragma once
#include "bots/IBotMovement.h"
#include "platform/core/Object.h"

namespace wr {

class SetBombManager;
class MapManager_2;

// MAP_02: with a bomb in hand, walk up to a rival and drop it at their feet; otherwise
// wander to a floor piece that still stands.
class MovementMap_2 : public IBotMovement {
 public:
  static constexpr float kArrival = 1;

  Ref<SetBombManager> setBombManager;
  Ref<MapManager_2> mapManager_2;

  void Init() override;
  void Movement() override;
  void FindTarget() override;

 private:
  GameObject* ChooseRival();
};

}  // namespace wr

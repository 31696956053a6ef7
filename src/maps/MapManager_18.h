#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace wr {

class AudioSource;
class M18_Tower;

// The tower map's manager, on the match manager's object: every 3 s it raises 2 to 5 towers
// to the next height, while the syrup under them (the kill plane) rises faster with every
// step, until no tower stands above it.
class MapManager_18 : public Component {
 public:
  static constexpr float kStepPeriod = 3;
  static constexpr float kRiseSeconds = 0.5f;
  static constexpr float kBetweenTowers = 0.1f;
  static constexpr float kPlaneRisePerStep = 0.005f;  // units per second, per step done

  std::vector<Ref<M18_Tower>> towerList;
  Ref<GameObject> plane;  // the rising kill plane
  float timeToTowerRises = kStepPeriod;
  float stepTower = 0.25f;
  int numberOfStep = 0;
  Ref<AudioSource> riseSound;  // a tower pops up

  void Start() override;
  void Update(float dt) override;

 private:
  Routine TowerRises();
};

}  // namespace wr

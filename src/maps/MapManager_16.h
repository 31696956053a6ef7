#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace wr {

class AudioSource;
class Map16_Path;
class Material;
class NavCutManager;

// The vanishing-paths map's manager, on the match manager's object: once the round runs it
// takes the walkways away in list order, one every 5 s from 10 s on. A walkway's markers go
// first, so bots leave it; it trembles in the warning colour for 3 s, then it is gone and its
// navigation cut opens.
class MapManager_16 : public Component {
 public:
  static constexpr float kFirstStepSeconds = 10;
  static constexpr float kStepPeriod = 5;
  static constexpr float kShakeSeconds = 3;

  float timeToDestroyFlatform = kFirstStepSeconds;
  int flatformOrder = 0;
  std::vector<Ref<Map16_Path>> flatformList;  // in removal order
  Ref<NavCutManager> navCutManager;           // cut i opens when path i goes
  std::shared_ptr<Material> warningMaterial;
  Ref<AudioSource> removeSound;  // plays as a walkway starts to tremble

  void Update(float dt) override;
  void DestroyFlatform();

 private:
  Routine ActiveDestroy(int index);
};

}  // namespace wr

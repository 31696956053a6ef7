#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace wr {

class AudioSource;
class Material;
class NavCutManager;

// The gun map's manager, on the match manager's object: once the round runs it takes the
// arena's platforms away in list order, one every 6 s. Each trembles in the warning colour
// for 2 s, then goes, and its navigation cut opens so bots stop planning across the hole.
class MapManager_10 : public Component {
 public:
  static constexpr float kFirstStepSeconds = 5;
  static constexpr float kStepPeriod = 3;
  static constexpr float kShakeSeconds = 2;
  static constexpr int kLastPlatform = 27;  // platforms past this index always stay

  float timeToDestroyFlatform = kFirstStepSeconds;
  int flatformOrder = 0;
  std::vector<Ref<GameObject>> flatformList;  // in removal order
  Ref<NavCutManager> navCutManager;           // cut i opens when platform i goes
  std::shared_ptr<Material> warningMaterial;  // the trembling platform's colour
  Ref<AudioSource> removeSound;               // plays as a platform starts to tremble

  void Update(float dt) override;
  void DestroyFlatform();

 private:
  Routine ActiveDestroy(int index);
};

}  // namespace wr

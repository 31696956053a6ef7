/*
 * Reads the effects setting from the live save; with no save reachable, effects count as off.
 */
#include "services/SharedManagers.h"

#include "data/SkinData.h"

namespace wr {

bool SharedManagers::IsSoundEffectOn() {
  return Instance && Instance->skinData &&
         Instance->skinData->database.playerInfo.settingDatabase.isSoundEffect;
}

}  // namespace wr

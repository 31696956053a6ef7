/*
 * Reaches the save through the front-end singleton on each call. Without a save the tutorial
 * helpers read step 0 and drop writes, while LivePlayer dereferences it unchecked.
 */
#include "progression/LiveSave.h"

#include "data/SkinData.h"
#include "services/SharedManagers.h"

namespace wr {

SkinData* LiveSave() { return SharedManagers::Instance ? SharedManagers::Instance->skinData.get() : nullptr; }

playerInfo& LivePlayer() { return LiveSave()->database.playerInfo; }

int TutorialStep() {
  SkinData* save = LiveSave();
  return save ? save->GetStepTutorial() : 0;
}

void SetTutorialStep(int step) {
  if (SkinData* save = LiveSave()) save->SetStepTutorial(step);
}

}  // namespace wr

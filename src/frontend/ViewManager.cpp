/*
 * Puts the skin and pet chosen in the save on the home preview; without a save or a view it only
 * logs.
 */
#include "frontend/ViewManager.h"

#include "frontend/CharacterDemoView.h"
#include "platform/core/Log.h"
#include "services/StageServices.h"

namespace wr {

void ViewManager::Init() {
  Log::Info("Init Character View");
  SkinData* save = Stage::Save();
  if (!save || !characterDemoView) return;
  characterDemoView->Init(save->database.playerInfo.skinSellectedId);
  characterDemoView->InitPet(save->database.playerInfo.petSellectedId);
}

}  // namespace wr

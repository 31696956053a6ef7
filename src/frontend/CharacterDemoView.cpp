/*
 * Puts the selected skin on the home-screen character and slides its pet between a shown and a
 * hidden height. The skin's look comes from the save component and is applied through the dress
 * hook.
 */
#include "frontend/CharacterDemoView.h"

#include "frontend/PetView.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiMotion.h"
#include "services/StageServices.h"

namespace wr {
void CharacterDemoView::Init(int skinSellectedId) {
  UiMotion::PopWith(transform(), 0.1f, 0.3f);
  SkinData* save = Stage::Save();
  // GetMaterialSkin indexes without a check, so a bad id stops here; the pop has already played
  // and wornSkin_ keeps its earlier value.
  if (!save || skinSellectedId < 0 || static_cast<std::size_t>(skinSellectedId) >= save->skinInfos.size())
    return;
  wornSkin_ = skinSellectedId;
  if (body && dress) dress(*body, save->GetMaterialSkin(skinSellectedId));
}

void CharacterDemoView::InitPet(int value) {
  if (petView) petView->Show(value);
}

void CharacterDemoView::ShowPet(int value) {
  // Pet 0 is "no pet", so there is nothing to slide in.
  if (value == 0 || !petView) return;
  InitPet(value);
  Tweens::LocalMoveY(petView->transform(), petShownY, 0.5f);
}

void CharacterDemoView::HidePet() {
  if (petView) Tweens::LocalMoveY(petView->transform(), petHiddenY, 0.5f);
}

}  // namespace wr

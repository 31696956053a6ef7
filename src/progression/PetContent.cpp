/*
 * Drives one pet card, which reports presses to the shop and to the home preview. Pressing the
 * card only previews the pet and refreshes the shop's unlock button; OnClickUse is what writes the
 * choice to the save. OnEquip does the same and then sets the preview pet.
 */
#include "progression/PetContent.h"

#include <string>

#include "data/SkinData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMotion.h"
#include "progression/HomeLinks.h"
#include "progression/LiveSave.h"
#include "progression/PetPortrait.h"
#include "progression/PetShopManager.h"

namespace wr {

void PetContent::Awake() {
  avatarBtn = GetComponent<Button>();
  if (avatarBtn) avatarBtn->AddListener([this] { OnClickAvatar(); });
}

void PetContent::Init(const PetAvatar& avatar, int value, int id) {
  id_Pet = id;
  value_Pet = value;
  if (img_Avatar) img_Avatar->Show(avatar);
  if (text_Gold) text_Gold->text = std::to_string(value);
}

void PetContent::OnNotSellectButton() {
  // The no-pet entry counts as owned from the start, so it has neither lock nor price.
  isUnlocked = true;
  isUnEquipBtn = true;
  if (LockObject) LockObject->SetActive(false);
  if (valueObject) valueObject->SetActive(false);
}

void PetContent::UpdateUnlockSkinState() {
  isUnlocked = true;
  if (LockObject) LockObject->SetActive(false);
  if (banner) banner->color = color_1;
  if (bannerGrow) bannerGrow->color = color_2;
  if (valueObject) valueObject->SetActive(false);
}

void PetContent::SetSelected(bool selected) {
  isSellected = selected;
  if (sellectLabel) sellectLabel->SetActive(selected);
}

void PetContent::OnClickAvatar() {
  UiMotion::PopWith(transform(), 0.1f, 0.1f);
  if (isUnEquipBtn)
    HomeLinks::Get().HidePet();
  else
    HomeLinks::Get().ShowPet(id_Pet);
  if (!shop) return;
  // Set before the button refresh, so the shop already knows which pet the button is about.
  shop->value_petSellecting = id_Pet;
  shop->UpdateUnlockButtonState(isUnlocked);
}

void PetContent::OnClickUse() {
  LivePlayer().petSellectedId = id_Pet;
  // Comes before SetSelected(true), so the reset of the labels cannot undo this card's own mark.
  if (shop) shop->ResetLabelSkinContent();
  UiMotion::PopWith(transform(), 0.1f, 0.1f);
  SetSelected(true);
  LiveSave()->Save();
}

void PetContent::OnEquip() {
  OnClickUse();
  HomeLinks::Get().InitPet(id_Pet);
}

// Changes only the card's look and its flag; the price and the save are not touched here.
void PetContent::UnlockPet() { UpdateUnlockSkinState(); }

}  // namespace wr

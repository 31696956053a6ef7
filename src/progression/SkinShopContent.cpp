/*
 * Runs one entry of the skin shop. Pressing the entry only previews the skin on the home model;
 * the use button writes the choice to the save. One entry at a time shows a use button or the
 * selected label, so the shop clears them across the list before this entry sets its own.
 */
#include "progression/SkinShopContent.h"

#include "data/SkinData.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiMotion.h"
#include "progression/HomeLinks.h"
#include "progression/LiveSave.h"
#include "progression/SkinShopController.h"

namespace wr {

void SkinShopContent::Awake() {
  avatarBtn = GetComponent<Button>();
  if (avatarBtn) avatarBtn->AddListener([this] { OnClickAvatar(); });
  if (useBtn)
    if (auto* use = useBtn->GetComponent<Button>()) use->AddListener([this] { OnClickUse(); });
}

void SkinShopContent::Shake() { UiMotion::PopWith(transform(), 0.1f, 0.1f); }

void SkinShopContent::OnClickAvatar() {
  Shake();
  HomeLinks::Get().ShowSkinOnModel(skinId);
  if (shop) shop->ResetButtonSkinContent();
  // A locked skin can be previewed but never chosen.
  if (useBtn && isUnlocked && !isSellected) useBtn->SetActive(true);
}

void SkinShopContent::OnClickUse() {
  LivePlayer().skinSellectedId = skinId;
  // Has to come before SetSelected, or it would clear this entry's new mark too.
  if (shop) shop->ResetLabelSkinContent();
  Shake();
  SetSelected(true);
  if (useBtn) useBtn->SetActive(false);
  LiveSave()->Save();
}

void SkinShopContent::OnEquip() {
  OnClickUse();
  HomeLinks::Get().ShowSkinOnModel(skinId);
}

void SkinShopContent::UnlockSkin() {
  LiveSave()->UnlockSkin(skinId);
  ShowUnlockedLook();
  gameObject().SetActive(true);
}

void SkinShopContent::SetSelected(bool selected) {
  isSellected = selected;
  if (selectedLabel) selectedLabel->SetActive(selected);
}

void SkinShopContent::ShowUnlockedLook() {
  // The owned-only filter skips unlocked entries, so an entry it has already hidden must be
  // activated by UnlockSkin.
  isUnlocked = true;
  if (lockObject) lockObject->SetActive(false);
  if (banner) banner->color = color_1;
  if (bannerGrow) bannerGrow->color = color_2;
}

}  // namespace wr

/*
 * Routes taps on the two wardrobe tabs to the pet shop's hooks. Start calls Refresh once, so a
 * hook attached after that needs another Refresh before the tabs appear.
 */
#include "frontend/CustomPanelManager.h"

#include "platform/ui/Button.h"

namespace wr {

void CustomPanelManager::Start() {
  if (skinTab) skinTab->AddListener([this] { OnSkinTab(); });
  if (petTab) petTab->AddListener([this] { OnPetTab(); });
  Refresh();
}

void CustomPanelManager::Refresh() {
  bool pets = static_cast<bool>(openPetShop);
  if (petTab) petTab->gameObject().SetActive(pets);
  if (skinTab) skinTab->gameObject().SetActive(pets);  // one tab alone is no choice
}

void CustomPanelManager::OnSkinTab() {
  // The skin tab opens nothing itself; it closes the pet shop when that is open.
  if (isPetShopOpen && isPetShopOpen() && closePetShop) closePetShop();
}

void CustomPanelManager::OnPetTab() {
  if (openPetShop) openPetShop();
}

void CustomPanelManager::InitRedDotPet(bool isActive) {
  if (redDotPet) redDotPet->SetActive(isActive);
}

}  // namespace wr

#pragma once
#include <functional>

#include "platform/core/Component.h"

namespace wr {

class Button;

// The skin and pet tabs over the wardrobe. The skin shop and pet shop plug in through the
// hooks; a tab whose shop is not attached is hidden.
class CustomPanelManager : public Component {
 public:
  Ref<Button> skinTab;
  Ref<Button> petTab;
  Ref<GameObject> redDotPet;  // notice dot on the pet tab

  std::function<bool()> isPetShopOpen;
  std::function<void()> openPetShop;
  std::function<void()> closePetShop;

  void OnSkinTab();
  void OnPetTab();
  void InitRedDotPet(bool isActive);
  // Shows the tabs whose shops are attached.
  void Refresh();

 protected:
  void Start() override;
};

}  // namespace wr

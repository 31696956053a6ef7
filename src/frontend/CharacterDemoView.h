#pragma once
#include <functional>

#include "data/SkinInfo.h"
#include "platform/core/Component.h"

namespace wr {

class PetView;

// The character on the home screen, wearing the selected skin, with the selected pet.
class CharacterDemoView : public Component {
 public:
  Ref<GameObject> body;
  Ref<PetView> petView;
  // Puts a skin's look on the body (the character template knows its parts).
  std::function<void(GameObject& body, const SkinMaterial& skin)> dress;
  float petShownY = -360;   // the pet view's local height when shown
  float petHiddenY = -365;  // and when put away

  int wornSkin() const { return wornSkin_; }

  void Init(int skinSellectedId);
  void InitPet(int value);
  void ShowPet(int value);
  void HidePet();

 private:
  int wornSkin_ = -1;
};

}  // namespace wr

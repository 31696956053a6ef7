#pragma once
#include "platform/core/Component.h"

namespace wr {

class CharacterDemoView;
class PetView;

// The character preview of the home screen.
class ViewManager : public Component {
 public:
  Ref<CharacterDemoView> characterDemoView;
  Ref<PetView> petView;

  void Init();
};

}  // namespace wr

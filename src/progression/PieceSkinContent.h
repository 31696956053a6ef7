#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class SkinPortrait;

// One piece of the unlock wheel, showing the skin it stands for.
class PieceSkinContent : public Component {
 public:
  int skinId = -1;
  Ref<SkinPortrait> skinIcon;

  void InitSkin(int id);
};

}  // namespace wr

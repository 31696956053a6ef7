#pragma once
#include "data/SkinInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Image;
class Text;

// A skin's picture in the screens: the bean drawn from rounded shapes in the skin's colours,
// with its pattern and a hint of its accessory, on the skin's backdrop card. Sits on a UI rect
// and draws into it.
class SkinPortrait : public Component {
 public:
  bool showBackdrop = true;
  bool showName = false;

  void Show(const SkinInfo& skin);
  int shownSkin() const { return shownSkin_; }

 private:
  void Clear();
  int shownSkin_ = -1;
};

// 0xRRGGBB to a UI colour.
Vec4 HexColor(std::uint32_t rgb, float alpha = 1);

}  // namespace wr

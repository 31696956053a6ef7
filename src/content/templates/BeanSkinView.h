#pragma once
#include "content/templates/BeanCharacter.h"
#include "data/SkinInfo.h"
#include "platform/core/Component.h"

namespace wr {

// The bean look of a catalogue skin: its colours and pattern, and the accessory closest to
// the one the catalogue names.
BeanSkin BeanSkinOf(const SkinMaterial& material);

// Dresses a participant's bean in the skin of its participant record when it enters the round
// (the match has filled the record by then), and again on request.
class BeanSkinView : public Component {
 public:
  void Start() override;
  void ShowSkin(int skinId);
};

}  // namespace wr

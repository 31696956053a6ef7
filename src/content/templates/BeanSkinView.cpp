/*
 * Turns a catalogue skin into a BeanSkin and puts it on the character. Start takes the skin id
 * from the Player on the same object and passes it to ShowSkin, which dresses the bean through
 * ApplyBeanSkin.
 */
#include "content/templates/BeanSkinView.h"

#include <string_view>

#include "data/Catalogues.h"
#include "match/Player.h"
#include "platform/core/GameObject.h"

namespace wr {
namespace {
Pattern PatternOf(SkinPattern p) {
  switch (p) {
    case SkinPattern::None:
      return Pattern::None;
    case SkinPattern::Stripes:
      return Pattern::Stripes;
    case SkinPattern::Dots:
      return Pattern::Dots;
    case SkinPattern::Checks:
      return Pattern::Checks;
  }
  return Pattern::None;
}

}  // namespace

BeanSkin BeanSkinOf(const SkinMaterial& material) {
  BeanSkin skin;
  skin.color = ColorHex(material.mainColor);
  skin.pattern = PatternOf(material.pattern);
  // The second colour serves both pattern and accessory; the pattern scale keeps its default.
  skin.patternColor = ColorHex(material.secondColor);
  skin.accessory = HeadPieceOf(material.accessory);
  skin.accessoryColor = ColorHex(material.secondColor);
  return skin;
}

void BeanSkinView::Start() {
  if (Player* p = GetComponent<Player>()) ShowSkin(p->playerInfo.skinId);
}

void BeanSkinView::ShowSkin(int skinId) {
  const std::vector<SkinInfo>& skins = SkinCatalogue::Get();
  // An id outside the catalogue leaves the current look in place.
  if (skinId < 0 || skinId >= static_cast<int>(skins.size())) return;
  ApplyBeanSkin(gameObject(), BeanSkinOf(skins[skinId].material));
}

}  // namespace wr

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

// The model has a handful of head pieces; each catalogue accessory wears the nearest one.
BeanAccessory AccessoryOf(std::string_view name) {
  struct Word {
    std::string_view word;
    BeanAccessory piece;
  };
  constexpr Word kWords[] = {
      {"hat", BeanAccessory::TopHat}, {"antenna", BeanAccessory::Antenna}, {"horn", BeanAccessory::Horns},
      {"crown", BeanAccessory::Halo}, {"flower", BeanAccessory::Bow},      {"leaf", BeanAccessory::Bow},
      {"scarf", BeanAccessory::Bow},
  };
  if (name.empty()) return BeanAccessory::None;
  for (const Word& w : kWords)
    if (name.find(w.word) != std::string_view::npos) return w.piece;
  return BeanAccessory::Cap;  // caps, helmets, visors, bands and masks
}
}  // namespace

BeanSkin BeanSkinOf(const SkinMaterial& material) {
  BeanSkin skin;
  skin.color = ColorHex(material.mainColor);
  skin.pattern = PatternOf(material.pattern);
  skin.patternColor = ColorHex(material.secondColor);
  skin.accessory = AccessoryOf(material.accessory);
  skin.accessoryColor = ColorHex(material.secondColor);
  return skin;
}

void BeanSkinView::Start() {
  if (Player* p = GetComponent<Player>()) ShowSkin(p->playerInfo.skinId);
}

void BeanSkinView::ShowSkin(int skinId) {
  const std::vector<SkinInfo>& skins = SkinCatalogue::Get();
  if (skinId < 0 || skinId >= static_cast<int>(skins.size())) return;
  ApplyBeanSkin(gameObject(), BeanSkinOf(skins[skinId].material));
}

}  // namespace wr

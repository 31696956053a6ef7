#pragma once
#include <cstdint>
#include <string>

namespace wr {

enum class SkinPattern { None, Stripes, Dots, Checks };

// How a skin looks on the bean: the renderer's material system turns this into a material.
// Colours are 0xRRGGBB.
struct SkinMaterial {
  std::uint32_t mainColor = 0xFFFFFF;
  std::uint32_t secondColor = 0xFFFFFF;  // the pattern's colour
  SkinPattern pattern = SkinPattern::None;
  std::string accessory;  // worn on the head or face; empty for none
};

// The card of a skin in the shop and in room lists: the shop draws the bean with the skin's
// material on this backdrop, with the name under it.
struct SkinAvatar {
  std::string name;
  std::uint32_t backdropColor = 0xFFFFFF;
};

// One entry of the skin catalogue; a skin's id is its position in the catalogue.
struct SkinInfo {
  std::int32_t id = 0;
  SkinAvatar skinShopAvatar;
  SkinMaterial material;
};

}  // namespace wr

/*
 * Turns a compile-time table of looks into the skin catalogue that other code reads through
 * SkinCatalogue::Get(). BuildSkins walks the table in order and numbers the skins as it goes, so a
 * row's position is the skin's id. The default database makes one saved state per skin from those
 * ids and unlocks id 0, which makes the first row the skin a new player starts with.
 */
#include <vector>

#include "data/Catalogues.h"

namespace wr {
namespace {
// Rows of kSkins fill these fields by position. The three colours share one type, so swapping two
// of them in a row still compiles and just paints the skin wrongly. The names are pointers to
// string literals, which lets the whole table be constexpr.
struct SkinLook {
  const char* name;
  std::uint32_t mainColor;
  std::uint32_t secondColor;
  SkinPattern pattern;
  const char* accessory;
  std::uint32_t backdrop;
};

// One main colour per skin, then a pattern or an accessory, so no two beans read alike.
constexpr SkinLook kSkins[] = {
    {"Classic Bean", 0xFFC93C, 0xFFFFFF, SkinPattern::None, "", 0xFFF1C1},
    {"Bubblegum", 0xFF7EB6, 0xFFFFFF, SkinPattern::Dots, "", 0xFFD6E8},
    {"Sailor", 0xFFFFFF, 0x2452C8, SkinPattern::Stripes, "sailor cap", 0xCFE0FF},
    {"Tiger", 0xFF8A1F, 0x2B2B2B, SkinPattern::Stripes, "", 0xFFD9B0},
    {"Racer", 0xE8322E, 0xFFFFFF, SkinPattern::Checks, "racing helmet", 0xFFC9C7},
    {"Frog Prince", 0x5CC73A, 0xFFD23F, SkinPattern::None, "crown", 0xD4F5C4},
    {"Ladybug", 0xD9262B, 0x1E1E1E, SkinPattern::Dots, "antennae", 0xFFCFCF},
    {"Bumblebee", 0xFFD400, 0x2A2A2A, SkinPattern::Stripes, "antennae", 0xFFF3A8},
    {"Astronaut", 0xF2F4F7, 0xFF6B2D, SkinPattern::None, "space helmet", 0xC9D6EA},
    {"Pirate", 0x7A4A2A, 0xF2E3C6, SkinPattern::None, "pirate hat", 0xE8D3B9},
    {"Chef", 0xFFFFFF, 0xD93B3B, SkinPattern::Checks, "chef hat", 0xF5F5F5},
    {"Ninja", 0x26262E, 0xD92B2B, SkinPattern::None, "headband", 0xB9B9C6},
    {"Watermelon", 0x3FAE49, 0xFF5C6C, SkinPattern::Stripes, "", 0xCFF2D2},
    {"Mint Choc", 0x9FF0D1, 0x5A3A22, SkinPattern::Dots, "", 0xDDFBF0},
    {"Grape Soda", 0x8E4BD8, 0xD9C2FF, SkinPattern::None, "bubble visor", 0xE4D6FB},
    {"Zebra", 0xFAFAFA, 0x111111, SkinPattern::Stripes, "", 0xE0E0E0},
    {"Cow", 0xFFFFFF, 0x222222, SkinPattern::Dots, "horns", 0xEFEFEF},
    {"Picnic", 0xF04848, 0xFFFFFF, SkinPattern::Checks, "", 0xFFDADA},
    {"Ocean Wave", 0x1FA7E0, 0xBFF0FF, SkinPattern::Stripes, "snorkel", 0xC4ECFB},
    {"Cactus", 0x2F8F46, 0xFFE27A, SkinPattern::Dots, "flower", 0xCDEBD3},
    {"Knight", 0xA7B1BD, 0x3B4B8F, SkinPattern::None, "knight helmet", 0xD9DEE5},
    {"Wizard", 0x2E3A9E, 0xFFD84A, SkinPattern::Dots, "wizard hat", 0xCCD1F5},
    {"Cowboy", 0xC98A4B, 0x6B3E1E, SkinPattern::None, "cowboy hat", 0xF1DCC4},
    {"Robot", 0x9AA4AE, 0x2BD9FF, SkinPattern::Checks, "antenna", 0xDCE3E8},
    {"Lava", 0x2A1A1A, 0xFF5A00, SkinPattern::Stripes, "", 0xF2C4AE},
    {"Snowman", 0xFFFFFF, 0xFF8C1A, SkinPattern::None, "scarf", 0xE6F4FF},
    {"Unicorn", 0xFFF0FA, 0xB07CFF, SkinPattern::Dots, "horn", 0xF8E4FF},
    {"Party Time", 0x25C6B5, 0xFF4FA0, SkinPattern::Checks, "party hat", 0xC9F3EE},
    {"Banana", 0xFFE45C, 0x8A6A1F, SkinPattern::None, "leaf", 0xFFF6C2},
    {"Midnight", 0x1B1F4B, 0xFFF5B0, SkinPattern::Dots, "sleep mask", 0xC7CAE8},
};

std::vector<SkinInfo> BuildSkins() {
  std::vector<SkinInfo> skins;
  for (const SkinLook& look : kSkins) {
    SkinInfo info;
    // The size before the push is the index of the new entry: "Classic Bean" gets 0, "Sailor" 2
    // and "Midnight" 29. Saves refer to skins by id, so new rows belong at the end; one put in the
    // middle would renumber those after it.
    info.id = static_cast<std::int32_t>(skins.size());
    // The backdrop goes with the shop avatar, not the material, so it is no part of the skin's own
    // colours.
    info.skinShopAvatar = {look.name, look.backdrop};
    info.material = {look.mainColor, look.secondColor, look.pattern, look.accessory};
    skins.push_back(info);
  }
  return skins;
}
}  // namespace
WR_REGISTER_AUTHORED(SkinCatalogue, BuildSkins);
}  // namespace wr

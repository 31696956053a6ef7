#pragma once
#include <cstdint>
#include <string>

namespace wr {

// The shapes a pet can be built from.
enum class PetKind { None, Chick, Puppy, Kitten, Bunny, Frog, Piglet, Penguin, Fox, Panda, Dragon };

// The pet's card and model: the shop draws the creature of this kind in this colour.
struct PetAvatar {
  std::string name;
  PetKind kind = PetKind::None;
  std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB
};

// One entry of the pet catalogue, held by the pet shop. Entry 0 is "no pet"; pet id k >= 1
// is shown by model k - 1.
struct PetInfo {
  PetAvatar sprite_Pet_Avatar;
  std::int32_t value_Pet = 0;  // price in coins
};

}  // namespace wr

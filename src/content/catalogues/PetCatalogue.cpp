#include <vector>

#include "data/Catalogues.h"

namespace wr {
namespace {
// Entry 0 is "no pet"; the rest follow the character, priced so the first ones come quickly.
std::vector<PetInfo> BuildPets() {
  return {
      {{"No Pet", PetKind::None, 0xFFFFFF}, 0},       {{"Peep", PetKind::Chick, 0xFFE066}, 300},
      {{"Biscuit", PetKind::Puppy, 0xC98B55}, 500},   {{"Whiskers", PetKind::Kitten, 0x9A9A9A}, 500},
      {{"Hopper", PetKind::Bunny, 0xF7F2EE}, 800},    {{"Ribbit", PetKind::Frog, 0x63C74D}, 800},
      {{"Truffle", PetKind::Piglet, 0xFFAFC5}, 1200}, {{"Waddles", PetKind::Penguin, 0x2C3440}, 1500},
      {{"Ember", PetKind::Fox, 0xFF7A2F}, 2000},      {{"Bamboo", PetKind::Panda, 0xFAFAFA}, 2500},
      {{"Sparky", PetKind::Dragon, 0x8E4BD8}, 4000},
  };
}
}  // namespace
WR_REGISTER_AUTHORED(PetCatalogue, BuildPets);
}  // namespace wr

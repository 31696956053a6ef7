/*
 * Turns a reward category into its fixed English name; a value that matches no case also yields
 * "None".
 */
#include "minigames/RewardEnum.h"

namespace wr {

const char* RewardName(RewardEnum category) {
  switch (category) {
    case RewardEnum::Gold:
      return "Gold";
    case RewardEnum::Gem:
      return "Gem";
    case RewardEnum::Ticket:
      return "Ticket";
    case RewardEnum::Energy:
      return "Energy";
    case RewardEnum::None:
      break;
  }
  return "None";
}

}  // namespace wr

/*
 * Turns a map rule into its capital-letter label; a value outside the listed cases reaches the
 * final return.
 */
#include "frontend/RulerMap.h"

namespace wr {

std::string RulerMapText(RulerMap rule) {
  switch (rule) {
    case RulerMap::Hunt:
      return "HUNT";
    case RulerMap::Survival:
      return "SURVIVAL";
    case RulerMap::Team:
      return "TEAM";
    case RulerMap::Race:
      return "RACE";
    case RulerMap::Final:
      return "FINAL";
  }
  return "";
}

}  // namespace wr

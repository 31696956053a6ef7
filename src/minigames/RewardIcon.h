#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace wr {

// A currency's picture in the minigame popups: an icon glyph in its colour.
struct RewardIcon {
  std::uint32_t glyph = 0;
  Vec4 color{1, 1, 1, 1};
};

}  // namespace wr

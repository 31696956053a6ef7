#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace wr {

// `value + amount`, stopping at the 32-bit limits instead of wrapping round: a balance or a
// counter at its top stays there.
constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int32_t amount) {
  std::int64_t sum = std::int64_t{value} + amount;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace wr

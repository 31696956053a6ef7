#pragma once
#include <cstdint>
#include <string>

namespace wr {

// The rule a map is played by, as its card names it.
enum class RulerMap : std::int32_t { Hunt = 0, Survival = 1, Team = 2, Race = 3, Final = 4 };

std::string RulerMapText(RulerMap rule);

}  // namespace wr

#pragma once
#include <array>
#include <string_view>

namespace wr {

// The service's region codes, in the order of the region picker.
inline constexpr std::array<std::string_view, 7> kRegionCodes = {"asia", "eu", "jp", "sa", "kr", "tr", "us"};

// The picker index of a region code, 0 for a code not in the list.
int RegionIndex(std::string_view code);

}  // namespace wr

#pragma once
#include <string>

namespace wr {

// Map N of the selection list is MAP_N (value N - 1) and is played in scene N.
enum class MapID {
  MAP_01,
  MAP_02,
  MAP_03,
  MAP_04,
  MAP_05,
  MAP_06,
  MAP_07,
  MAP_08,
  MAP_09,
  MAP_10,
  MAP_11,
  MAP_12,
  MAP_13,
  MAP_14,
  MAP_15,
  MAP_16,
  MAP_17,
  MAP_18,
  MAP_19,
  MAP_20,
  MAP_21,
  MAP_22,
  MAP_23,
  MAP_24,
  MAP_25,
  MAP_26,
  MAP_27,
  MAP_28,
  MAP_29,
  MAP_30,
};

inline constexpr int kPlayableMaps = 18;

// 1-based map number (MAP_12 -> 12), which is also the map's scene number.
inline constexpr int MapNumber(MapID id) { return static_cast<int>(id) + 1; }
inline constexpr MapID MapFromNumber(int number) { return static_cast<MapID>(number - 1); }
inline constexpr bool IsPlayable(MapID id) { return static_cast<int>(id) < kPlayableMaps; }

// The value's own name, "MAP_07".
std::string MapName(MapID id);

}  // namespace wr

#pragma once
#include "match/MapID.h"
#include "match/MapMechanism.h"

namespace wr {

enum class FallMode { None, Respawn, Eliminate };
enum class WinRule { None, BestScore, Fastest, Final, KeepItem };

// Everything the per-map rule table decides for one map.
struct MapRule {
  FallMode fall = FallMode::None;
  WinRule win = WinRule::None;
  float clockSeconds = 0;  // 0: the map has no round clock
  MapMechanism mechanism;
  bool checkOutTarget = false;  // the round ends when the target manager runs dry

  bool operator==(const MapRule&) const = default;
};

// The rule of a map; maps past MAP_18 get an empty rule.
MapRule RuleForMap(MapID id);

}  // namespace wr

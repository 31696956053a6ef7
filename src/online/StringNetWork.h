#pragma once

namespace wr {

// The property names every peer of online play must agree on.
struct StringNetWork {
  static constexpr const char* skinIdPlayer = "skinIdPlayer";
  static constexpr const char* petIdPlayer = "petIdPlayer";
  static constexpr const char* MAP_RULE_KEY = "maprule";
  static constexpr const char* MAP_CODE = "mapcoe";
};

}  // namespace wr

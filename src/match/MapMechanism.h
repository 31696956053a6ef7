#pragma once

namespace wr {

// Behaviour switches of one map, filled from the rule table by GameManager.
struct MapMechanism {
  bool isActiveRestBehavior = false;
  bool isActiveJumpBehavior = false;
  bool isActiveFollowPlayerBehavior = false;
  bool isActiveHitBehavior = false;
  bool isActiveBombGame = false;
  bool isActiveFindPlayer = false;
  bool isActiveRustMonster = false;
  bool isShowScoreBanner = false;
  bool isPlayerRemainBanner = false;
  bool isMinnerGame = false;
  bool isCaptureFlagGame = false;
  bool isEggGame = false;
  bool isTeamGame = false;

  bool operator==(const MapMechanism&) const = default;
};

}  // namespace wr

/*
 * Holds the rule table of the maps: what a fall does, how the round is won, how long the clock
 * runs, and which behaviours are on. RuleForMap builds a fresh rule per call, and
 * GameManager::SetMechanismGamePlay copies it into the scene's managers. The helpers fill the
 * common part, and the cases then switch on what is special to a map.
 */
#include "match/MapRules.h"

namespace wr {
namespace {

// Bot behaviour letters: R rest, J jump, F follow the player, H hit.
struct Bots {
  // The order matters, because the table fills these by position: {1, 1, 0, 1} rests, jumps and
  // hits but does not follow.
  bool r, j, f, h;
};

// Sets only the common fields; the other switches keep their defaults. It returns a whole new
// rule, so a case must call it before setting extra switches, or the assignment would wipe them.
MapRule Rule(FallMode fall, WinRule win, float clock, Bots bots) {
  MapRule rule;
  rule.fall = fall;
  rule.win = win;
  rule.clockSeconds = clock;
  rule.mechanism.isActiveRestBehavior = bots.r;
  rule.mechanism.isActiveJumpBehavior = bots.j;
  rule.mechanism.isActiveFollowPlayerBehavior = bots.f;
  rule.mechanism.isActiveHitBehavior = bots.h;
  return rule;
}

// Respawn becomes isMoveToPos on the fall plane, and Eliminate becomes isEliminated.
constexpr FallMode kRespawn = FallMode::Respawn;
constexpr FallMode kEliminate = FallMode::Eliminate;

// Every last-standing map pairs the eliminate fall plane with the final-player rule.
MapRule LastStanding(Bots bots) { return Rule(kEliminate, WinRule::Final, 0, bots); }

}  // namespace

MapRule RuleForMap(MapID id) {
  MapRule rule;
  switch (id) {
    case MapID::MAP_01:
      rule = Rule(kRespawn, WinRule::BestScore, 60, {1, 1, 1, 1});
      rule.mechanism.isShowScoreBanner = true;
      // Makes GameManager turn on isCheckOutTarget in the scene's target manager, if there is one.
      rule.checkOutTarget = true;
      break;
    case MapID::MAP_02:
      // LastStanding passes a clock of 0, and GameManager starts the clock only above 0, so this
      // rule sets no time limit.
      rule = LastStanding({1, 1, 0, 1});
      rule.mechanism.isActiveFindPlayer = true;
      rule.mechanism.isPlayerRemainBanner = true;
      rule.mechanism.isActiveBombGame = true;
      break;
    case MapID::MAP_03:
      rule = Rule(kRespawn, WinRule::Fastest, 150, {1, 0, 1, 1});
      break;
    case MapID::MAP_04:
      rule = Rule(kRespawn, WinRule::BestScore, 90, {1, 1, 1, 1});
      rule.mechanism.isMinnerGame = true;
      rule.mechanism.isActiveRustMonster = true;
      rule.mechanism.isShowScoreBanner = true;
      break;
    case MapID::MAP_05:
      rule = Rule(kRespawn, WinRule::Fastest, 120, {1, 1, 1, 1});
      break;
    case MapID::MAP_06:
      rule = Rule(kRespawn, WinRule::BestScore, 90, {1, 1, 0, 1});
      rule.mechanism.isShowScoreBanner = true;
      // Also passed to the spawner when it picks an online start point.
      rule.mechanism.isEggGame = true;
      break;
    case MapID::MAP_07:
      rule = LastStanding({1, 1, 1, 1});
      rule.mechanism.isActiveFindPlayer = true;
      rule.mechanism.isActiveRustMonster = true;
      rule.mechanism.isPlayerRemainBanner = true;
      break;
    case MapID::MAP_08:
      // KeepItem is the value GameManager::isKeepItemMap tests for.
      rule = Rule(kRespawn, WinRule::KeepItem, 90, {1, 1, 0, 1});
      rule.mechanism.isActiveFindPlayer = true;
      break;
    case MapID::MAP_09:
      rule = LastStanding({0, 0, 0, 1});
      rule.mechanism.isPlayerRemainBanner = true;
      break;
    case MapID::MAP_10:
      rule = LastStanding({1, 1, 0, 0});
      rule.mechanism.isPlayerRemainBanner = true;
      break;
    case MapID::MAP_11:
      rule = Rule(kRespawn, WinRule::None, 150, {1, 1, 1, 1});
      // With this on, HitBehavior::Blow spares victims of the puncher's own team.
      rule.mechanism.isTeamGame = true;
      break;
    case MapID::MAP_12:
    // Both maps share one rule, so a change here affects the two of them.
    case MapID::MAP_14:
      rule = Rule(kRespawn, WinRule::Fastest, 150, {1, 1, 0, 0});
      break;
    case MapID::MAP_13:
      rule = LastStanding({0, 1, 0, 1});
      rule.mechanism.isActiveFindPlayer = true;
      rule.mechanism.isPlayerRemainBanner = true;
      break;
    case MapID::MAP_15:
    case MapID::MAP_16:
      rule = LastStanding({0, 0, 0, 1});
      rule.mechanism.isActiveFindPlayer = true;
      rule.mechanism.isPlayerRemainBanner = true;
      break;
    case MapID::MAP_17:
      rule = Rule(kRespawn, WinRule::None, 180, {0, 1, 0, 0});
      rule.mechanism.isTeamGame = true;
      rule.mechanism.isCaptureFlagGame = true;
      break;
    case MapID::MAP_18:
      // All four bot behaviours are off here.
      rule = LastStanding({0, 0, 0, 0});
      rule.mechanism.isPlayerRemainBanner = true;
      break;
    // Numbers above 18 have no entry and get a default-built rule.
    default:
      break;
  }
  return rule;
}

}  // namespace wr

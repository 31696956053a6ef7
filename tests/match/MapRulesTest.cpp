/*
 * Compares the rule each map gets from RuleForMap with a table written out by hand. Expected turns
 * a row's letter codes into the switches of a MapMechanism, and the parameterised test compares
 * these and the row's other columns with the rule. A change to a map's rules therefore needs the
 * same change in its row here.
 */
#include <gtest/gtest.h>

#include <string>

#include "match/MapRules.h"

namespace wr {
namespace {

// One row per playable map, written out the way the design table reads.
struct Row {
  MapID map;
  FallMode fall;
  WinRule win;
  float clock;
  const char* bots;   // letters R J F H
  const char* flags;  // other switches, by letter code below
  bool checkOut;
};

// B bomb, P find player, M rust monster, S score banner, L players-left banner,
// G gem mining, C capture flag, E eggs, T team game.
MapMechanism Expected(const Row& row) {
  // Each letter present turns one switch on and each one absent turns it off. MAP_02 with "RJH"
  // and "PLB" gets rest, jump and hit but not follow, plus find player, players-left banner and
  // bomb. A switch without a letter keeps its default, so a rule that changes it fails the
  // comparison.
  std::string b = row.bots, f = row.flags;
  auto has = [](const std::string& s, char c) { return s.find(c) != std::string::npos; };
  MapMechanism m;
  m.isActiveRestBehavior = has(b, 'R');
  m.isActiveJumpBehavior = has(b, 'J');
  m.isActiveFollowPlayerBehavior = has(b, 'F');
  m.isActiveHitBehavior = has(b, 'H');
  m.isActiveBombGame = has(f, 'B');
  m.isActiveFindPlayer = has(f, 'P');
  m.isActiveRustMonster = has(f, 'M');
  m.isShowScoreBanner = has(f, 'S');
  m.isPlayerRemainBanner = has(f, 'L');
  m.isMinnerGame = has(f, 'G');
  m.isCaptureFlagGame = has(f, 'C');
  m.isEggGame = has(f, 'E');
  m.isTeamGame = has(f, 'T');
  return m;
}

// Short names that keep the table's columns narrow. This R is a fall mode and has nothing to do
// with the letter R in the bots column.
constexpr auto R = FallMode::Respawn;
constexpr auto X = FallMode::Eliminate;

// Eliminate, WinRule::Final, a clock of 0 and the L flag go together in these rows; the Respawn
// rows have a running clock and no L. An empty string, as in the bots column of MAP_18, means that
// all its switches are off.
const Row kTable[] = {
    {MapID::MAP_01, R, WinRule::BestScore, 60, "RJFH", "S", true},
    {MapID::MAP_02, X, WinRule::Final, 0, "RJH", "PLB", false},
    {MapID::MAP_03, R, WinRule::Fastest, 150, "RFH", "", false},
    {MapID::MAP_04, R, WinRule::BestScore, 90, "RJFH", "GMS", false},
    {MapID::MAP_05, R, WinRule::Fastest, 120, "RJFH", "", false},
    {MapID::MAP_06, R, WinRule::BestScore, 90, "RJH", "SE", false},
    {MapID::MAP_07, X, WinRule::Final, 0, "RJFH", "PML", false},
    {MapID::MAP_08, R, WinRule::KeepItem, 90, "RJH", "P", false},
    {MapID::MAP_09, X, WinRule::Final, 0, "H", "L", false},
    {MapID::MAP_10, X, WinRule::Final, 0, "RJ", "L", false},
    {MapID::MAP_11, R, WinRule::None, 150, "RJFH", "T", false},
    {MapID::MAP_12, R, WinRule::Fastest, 150, "RJ", "", false},
    {MapID::MAP_13, X, WinRule::Final, 0, "JH", "PL", false},
    {MapID::MAP_14, R, WinRule::Fastest, 150, "RJ", "", false},
    {MapID::MAP_15, X, WinRule::Final, 0, "H", "PL", false},
    {MapID::MAP_16, X, WinRule::Final, 0, "H", "PL", false},
    {MapID::MAP_17, R, WinRule::None, 180, "J", "TC", false},
    {MapID::MAP_18, X, WinRule::Final, 0, "", "L", false},
};

class MapRulesTest : public ::testing::TestWithParam<Row> {};

TEST_P(MapRulesTest, MatchesTheDesignTable) {
  const Row& row = GetParam();
  MapRule rule = RuleForMap(row.map);
  EXPECT_EQ(rule.fall, row.fall);
  EXPECT_EQ(rule.win, row.win);
  EXPECT_FLOAT_EQ(rule.clockSeconds, row.clock);
  EXPECT_EQ(rule.mechanism, Expected(row));
  EXPECT_EQ(rule.checkOutTarget, row.checkOut);
}

// Names each case after its map. GoogleTest wants these names unique and made of letters, digits
// and underscores, which "MAP_01" satisfies.
INSTANTIATE_TEST_SUITE_P(AllPlayableMaps, MapRulesTest, ::testing::ValuesIn(kTable),
                         [](const auto& info) { return MapName(info.param.map); });

// Values beyond the playable maps must give a default MapRule, not the rule of some other map.
TEST(MapRules, MapsPastTheEighteenthSelectNoRule) {
  for (int v = kPlayableMaps; v < 30; ++v)
    EXPECT_EQ(RuleForMap(static_cast<MapID>(v)), MapRule{}) << MapName(static_cast<MapID>(v));
}

TEST(MapRules, MapNamesAreTwoDigit) {
  EXPECT_EQ(MapName(MapID::MAP_01), "MAP_01");
  EXPECT_EQ(MapName(MapID::MAP_12), "MAP_12");
  EXPECT_EQ(MapNumber(MapID::MAP_12), 12);
}

}  // namespace
}  // namespace wr

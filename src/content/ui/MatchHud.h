#pragma once
#include <cstdint>
#include <string>

// The in-match canvas ("MatchCanvas") as map scenes see it.
namespace wr::matchhud {

// Icons for maps' own help pages.
inline constexpr std::uint32_t kBombGlyph = 0xf1e2;
inline constexpr std::uint32_t kHexGlyph = 0xf1b3;       // cubes: the hexagon tiles
inline constexpr std::uint32_t kFallGlyph = 0xf063;      // arrow-down: falling through
inline constexpr std::uint32_t kPistonGlyph = 0xf0ad;    // wrench: the junkyard machines
inline constexpr std::uint32_t kWallGlyph = 0xf0c9;      // bars: a wall coming down a lane
inline constexpr std::uint32_t kPusherGlyph = 0xf256;    // hand-paper-o: a pushing glove
inline constexpr std::uint32_t kSeesawGlyph = 0xf24e;    // balance-scale
inline constexpr std::uint32_t kTwoLevelGlyph = 0xf149;  // level-down: the floor below
inline constexpr std::uint32_t kGunGlyph = 0xf05b;       // crosshairs, as on the shoot button
inline constexpr std::uint32_t kTowerGlyph = 0xf1ad;     // building
inline constexpr std::uint32_t kPathGlyph = 0xf018;      // road
inline constexpr std::uint32_t kPawGlyph = 0xf1b0;
inline constexpr std::uint32_t kFinishGlyph = 0xf11e;  // chequered flag
inline constexpr std::uint32_t kRespawnGlyph = 0xf01e;
inline constexpr std::uint32_t kBallGlyph = 0xf1e3;  // futbol
inline constexpr std::uint32_t kFlagGlyph = 0xf024;  // flag

// What a map scene tells the player, once its canvas exists at "/Canvas". One call each:
// a help page of the map's own (a button it uses, how to score), shown before the goal page:
// a big icon over a line of text.
void AddHelpPage(const std::string& name, std::uint32_t icon, const std::string& text);
// The map's goal in its own words, for the title of the round's opening and the goal page
// (without it they give the win rule's general goal).
void SetGoal(const std::string& goal);
// What the round-over banner says when the map's rule ends the round before its clock, such
// as "All critters caught!" (without it, the win rule's general reason).
void SetEarlyEndReason(const std::string& reason);

}  // namespace wr::matchhud

#pragma once
#include <cstdint>
#include <string>

// The in-match canvas ("MatchCanvas") as map scenes see it.
namespace wr::matchhud {

inline constexpr std::uint32_t kBombGlyph = 0xf1e2;
inline constexpr std::uint32_t kHexGlyph = 0xf1b3;     // cubes: the hexagon tiles
inline constexpr std::uint32_t kFallGlyph = 0xf063;    // arrow-down: falling through
inline constexpr std::uint32_t kPistonGlyph = 0xf0ad;  // wrench: the junkyard machines

// A help page of the map's own, shown before the goal page: a big icon over a line of text.
// Call after the scene's canvas exists at "/Canvas".
void AddHelpPage(const std::string& name, std::uint32_t icon, const std::string& text);

}  // namespace wr::matchhud

#pragma once
#include <cstdint>
#include <string>

// The in-match canvas ("MatchCanvas") as map scenes see it.
namespace wr::matchhud {

// Icons for maps' own help pages.
inline constexpr std::uint32_t kBombGlyph = 0xf1e2;
inline constexpr std::uint32_t kPawGlyph = 0xf1b0;
inline constexpr std::uint32_t kFinishGlyph = 0xf11e;  // chequered flag
inline constexpr std::uint32_t kRespawnGlyph = 0xf01e;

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

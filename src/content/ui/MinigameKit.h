#pragma once
#include <cstdint>
#include <string>

#include "minigames/RewardIcon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wr {

class AudioObjectPlayer;
class MinigamePopupResuft;
struct PrizeTotals;

// The pieces every minigame screen of the hub is built from, in one look: the board, the
// currency counters, the prize popups, the confetti and the "-1" of a spent try.
namespace MinigameKit {
inline constexpr std::uint32_t kBolt = 0xf0e7;
inline constexpr std::uint32_t kKey = 0xf084;
inline constexpr std::uint32_t kVideo = 0xf03d;
inline constexpr std::uint32_t kArrowLeft = 0xf060;
inline constexpr std::uint32_t kArrowRight = 0xf061;
inline constexpr std::uint32_t kArrowDown = 0xf063;
inline constexpr std::uint32_t kCaretDown = 0xf0d7;

RewardIcon CoinIcon();
RewardIcon GemIcon();
RewardIcon TicketIcon();
RewardIcon EnergyIcon();  // an extra try: a bolt
RewardIcon KeyIcon();

Image* Glyph(RectTransform* parent, Vec2 pos, float size, const RewardIcon& icon);

// A game's board in its slot: the slot gets a veil, the board a dark gradient panel with the
// game's title; returns the board's rect.
RectTransform* Board(RectTransform* slot, const std::string& title, Vec4 top, Vec4 bottom);
// The object the game's controller goes on: fills the board, so the board is its panel.
RectTransform* GameRoot(RectTransform* board, const std::string& name);
// A counter pill with its icon; returns the number.
Text* Counter(RectTransform* parent, Vec2 pos, const RewardIcon& icon);
// The column of coin, gem, ticket and tries counters at the board's right, from `top` down.
void Counters(RectTransform* board, PrizeTotals& totals, Vec2 top, const RewardIcon& tries);
// The "-1" that flies off when a try is spent; hidden.
GameObject* MinusFx(RectTransform* parent, Vec2 pos);
// Confetti bits that burst when the object is shown; hidden.
GameObject* Confetti(RectTransform* parent);

// A sound of the game from the synthesizer's library, played through its own object.
AudioObjectPlayer* Sound(RectTransform* parent, const char* clip, float volume = 1);

// The rounded pill of a line that lists a prize: its icon and its amount.
struct LinePill {
  Image* icon;
  Text* amount;
};
LinePill PrizeLinePill(GameObject& root);

// The popup of one prize: a glow with the prize's icon and amount, CLAIM and x2 buttons.
struct PrizePopup {
  MinigamePopupResuft* popup;
  Image* icon;
  Text* amount;
};
PrizePopup SinglePrizePopup(RectTransform* slot);
// The popup that lists a catch (one line per prize kind under `popupParent`).
MinigamePopupResuft* ResultsPopup(RectTransform* slot, const std::string& title);
}  // namespace MinigameKit

}  // namespace wr

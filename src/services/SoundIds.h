#pragma once
#include <cstdint>

// The numbers of the authored sounds, as AudioManager indexes them.
namespace wr {

// Sound effects (`sfxClips`).
namespace sfx {
inline constexpr std::uint8_t kClick = 0;          // any button of the menus, popups and minigames
inline constexpr std::uint8_t kSkinUnlocked = 1;   // a skin won in the shop
inline constexpr std::uint8_t kCountDownTick = 2;  // each tick of the start count-down
inline constexpr std::uint8_t kClaim = 3;          // a quest or weekly claim, a new skin, a pet reward
inline constexpr std::uint8_t kRoundOver = 4;      // the round-over banner
inline constexpr std::uint8_t kReward = 5;         // a reward paid or a success
inline constexpr std::uint8_t kEliminated = 6;     // a participant knocked out
}  // namespace sfx

// Intermission jingles (`interestialClips`).
namespace jingle {
inline constexpr std::uint8_t kOpeningShot = 0;  // a round's opening camera shot
inline constexpr std::uint8_t kCountDown = 1;    // the count-down, an elimination, the round-over banner
inline constexpr std::uint8_t kResults = 2;      // the results screen
}  // namespace jingle

// Background music tracks (`mapClips`).
namespace music {
inline constexpr std::int32_t kHome = 0;
inline constexpr std::int32_t kFirstMap = 1;        // rounds on the first map
inline constexpr std::int32_t kOtherMapsFirst = 2;  // rounds elsewhere draw one of 2 to 4
inline constexpr std::int32_t kOtherMapsLast = 4;
}  // namespace music

}  // namespace wr

#pragma once
#include <cstdint>

// The first-run sequence is one saved number (`stepPlay`); these name its values. Screens
// compare and advance it, and the save keeps the plain number.
namespace wr::TutorialSteps {

inline constexpr std::int32_t kNeverPlayed = 0;
inline constexpr std::int32_t kFirstRoundStarted = 1;
inline constexpr std::int32_t kSkinShopOpen = 2;  // hint on the random unlock
inline constexpr std::int32_t kSkinRevealed = 3;
inline constexpr std::int32_t kPlayHint = 4;          // hint on the Play button
inline constexpr std::int32_t kMapSelectionOpen = 5;  // arrow shown, Join and Back disabled
inline constexpr std::int32_t kSecondMapUnlockHint = 6;
inline constexpr std::int32_t kJoinHint = 7;
inline constexpr std::int32_t kSecondRoundLoading = 8;
inline constexpr std::int32_t kSecondRoundStarted = 9;
inline constexpr std::int32_t kRewardedMapUnlock = 10;  // nothing in the game sets it
inline constexpr std::int32_t kWaitingForRound = 11;
inline constexpr std::int32_t kPvpHint = 12;
inline constexpr std::int32_t kFinished = 13;

}  // namespace wr::TutorialSteps

#pragma once
#include <cstdint>

namespace wr {

// Sound effects by number and the music volume, through the front-end singleton's audio
// manager (silent when there is none, as in tests without a front end).
namespace GameSounds {
inline constexpr std::uint8_t kButton = 0;
inline constexpr std::uint8_t kSkinUnlock = 1;
inline constexpr std::uint8_t kRewardShown = 3;
inline constexpr std::uint8_t kRewardPaid = 5;

void Play(std::uint8_t index);
void MusicVolume(float volume);
}  // namespace GameSounds

}  // namespace wr

/*
 * Both calls look the audio manager up afresh, so no pointer is kept here that could outlive the
 * front end, and a missing manager just means no sound.
 */
#include "progression/GameSounds.h"

#include "services/AudioManager.h"
#include "services/SharedManagers.h"

namespace wr::GameSounds {
namespace {
AudioManager* Audio() {
  return SharedManagers::Instance ? SharedManagers::Instance->audioManager.get() : nullptr;
}
}  // namespace

void Play(std::uint8_t index) {
  if (AudioManager* audio = Audio()) audio->PlaySFX(index, 1.f);
}

void MusicVolume(float volume) {
  if (AudioManager* audio = Audio()) audio->VolumeBGM(volume);
}

}  // namespace wr::GameSounds

/*
 * Looks up the object's audio source on waking and later plays it only while sound effects are on.
 */
#include "services/AudioObjectPlayer.h"

#include "services/SharedManagers.h"

namespace wr {

void AudioObjectPlayer::Awake() { audioSource = GetComponent<AudioSource>(); }

void AudioObjectPlayer::PlaySound() {
  if (audioSource && SharedManagers::IsSoundEffectOn()) audioSource->Play();
}

}  // namespace wr

#include "services/AudioObjectPlayer.h"

#include "frontend/StageManager.h"

namespace wr {

void AudioObjectPlayer::Awake() { audioSource = GetComponent<AudioSource>(); }

void AudioObjectPlayer::PlaySound() {
  if (audioSource && StageManager::IsSoundEffectOn()) audioSource->Play();
}

}  // namespace wr

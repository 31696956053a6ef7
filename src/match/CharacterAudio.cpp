#include "match/CharacterAudio.h"

#include "match/MatchServices.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"

namespace wr {

void CharacterAudio::Awake() { audioSource = GetComponent<AudioSource>(); }

void CharacterAudio::PlaySound(int index, float volumeValue) {
  if (!MatchServices::Installed() || !MatchServices::Get().IsSoundEffectOn()) return;
  if (!audioSource || index < 0 || index >= static_cast<int>(clips.size())) return;
  audioSource->SetVolume(volumeValue);
  audioSource->clip = clips[index];
  audioSource->Play();
}

}  // namespace wr

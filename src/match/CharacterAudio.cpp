/*
 * Plays a character's clips through one audio source, and watches the body's downward speed in
 * LateUpdate to start the fall sound by itself.
 */
#include "match/CharacterAudio.h"

#include "match/MatchServices.h"
#include "match/Player.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace wr {

namespace character_audio {
constexpr float kOwnFallVolume = 0.8f;
constexpr float kOthersFallVolume = 0.3f;  // the player's own fall stands out from the crowd's
constexpr float kFallOverSpeed = 1;        // slower than this downwards, the drop is over
}  // namespace character_audio

void CharacterAudio::Awake() { audioSource = GetComponent<AudioSource>(); }

void CharacterAudio::LateUpdate(float) {
  const Player* bean = GetComponent<Player>();
  if (!bean || !bean->rb) return;
  const float descent = -bean->rb->velocity().y;
  // Two thresholds give one whistle per drop: it starts above 10 and is armed again only below 1,
  // so a descent wavering between 9 and 11 counts as a single fall.
  if (!isFalling_ && descent > kFallSpeed) {
    isFalling_ = true;
    PlaySound(kFall,
              bean->isMainPlayer ? character_audio::kOwnFallVolume : character_audio::kOthersFallVolume);
  } else if (isFalling_ && descent < character_audio::kFallOverSpeed) {
    isFalling_ = false;
  }
}

void CharacterAudio::PlaySound(int index, float volumeValue) {
  if (!MatchServices::Installed() || !MatchServices::Get().IsSoundEffectOn()) return;
  // An index without a clip is ignored, so a character with a shorter clips list just stays silent
  // for it.
  if (!audioSource || index < 0 || index >= static_cast<int>(clips.size())) return;
  audioSource->SetVolume(volumeValue);
  audioSource->clip = clips[index];
  audioSource->Play();
}

}  // namespace wr

/*
 * Plays the source only when it exists, services are installed and effects are on.
 */
#include "match/EffectSound.h"

#include "match/MatchServices.h"
#include "platform/audio/Audio.h"

namespace wr {

void PlayEffectSound(AudioSource* source) {
  if (source && MatchServices::Installed() && MatchServices::Get().IsSoundEffectOn()) source->Play();
}

}  // namespace wr

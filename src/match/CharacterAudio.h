#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace wr {

class AudioSource;
class AudioClip;

// The character's own sounds. Clips: 0 jump, 1 pushed, 2 bot item/crown, 3 human item/crown,
// 4 punch or shot, 5 landing.
class CharacterAudio : public Component {
 public:
  Ref<AudioSource> audioSource;
  std::vector<std::shared_ptr<AudioClip>> clips;

  void Awake() override;
  // Silent when sound effects are off; a new sound cuts the previous one off.
  void PlaySound(int index, float volumeValue);
};

}  // namespace wr

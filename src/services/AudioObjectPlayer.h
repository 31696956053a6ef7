#pragma once
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

namespace wr {

// The sound of one scene object, played only while sound effects are on.
class AudioObjectPlayer : public Component {
 public:
  Ref<AudioSource> audioSource;  // found on this object at creation
  void PlaySound();

 protected:
  void Awake() override;
};

}  // namespace wr

#pragma once
#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

namespace wr {

// On a pooled copy: plays its sound when handed out and goes back to its pool after
// `deathtimer` seconds.
class DestroyToPool : public Component {
 public:
  float deathtimer = 3.f;
  float timeToDestroy = 3.f;
  std::string tags;              // the pool it returns to
  Ref<AudioSource> audioSource;  // found on this object when not set

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;
};

}  // namespace wr

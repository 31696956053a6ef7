#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class AudioSource;
class Material;

// A placed bomb: it ticks and flashes for 5 s, then knocks over every participant within
// 1 unit, breaks the floor pieces there, bursts into the pooled explosion and is gone.
class BombController : public Component {
 public:
  static constexpr float kFuseSeconds = 5;
  static constexpr float kBlastRadius = 1;
  static constexpr float kBlastPower = 300;

  float timeToExplode = kFuseSeconds;
  bool isExplode = false;
  // Feedback, set by the template: the shell's glowing material and the fuse's tick.
  std::shared_ptr<Material> glow;
  Ref<AudioSource> fuseSound;

  void Update(float dt) override;

 private:
  void Explode();
  void ShowFuse(float before);
};

}  // namespace wr

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

// A hexagon floor tile of the hex-drop map. The first participant to touch it lights it; a
// lit tile bursts five seconds into the round after it was touched and is gone for good, so
// the floor is eaten away under everyone who stands still.
class ParticleSystem;

class HexagonController : public Component {
 public:
  static constexpr float kFuseSeconds = 5;
  static constexpr float kBurstSeconds = 0.1f;
  static constexpr float kBurstScale = 1.2f;
  static constexpr int kSteppedClip = 2;
  static constexpr float kBotVolume = 0.3f;
  static constexpr int kBurstParticles = 14;

  bool isActive = false;
  bool isExploding = false;
  Ref<GameObject> hexagon;    // the normal look
  Ref<GameObject> higObject;  // the lit look
  float time_ = kFuseSeconds;
  // The navmesh cut-out of this tile's place (NavCutManager order), switched on when it goes.
  int navOrder = -1;
  // Optional: the shower of shards the tile bursts into. It lives outside the tile, which goes.
  Ref<ParticleSystem> burstFx;

  void Update(float dt) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Explode();
};

}  // namespace wr

#pragma once
#include "platform/core/Component.h"

namespace wr {

class ParticleSystem;

// The puff of dust at a bean's feet when it lands from a real fall: the harder it comes down,
// the more dust and the farther it spreads.
class LandingDust : public Component {
 public:
  static constexpr float kSoftLanding = 3;   // units per second down: the smallest puff
  static constexpr float kHardLanding = 12;  // and from here on the biggest
  static constexpr int kLeastPuffs = 4;
  static constexpr int kMostPuffs = 16;

  Ref<ParticleSystem> dust;  // at the feet, spraying out sideways; emits only on a landing

  // How much of the biggest puff a landing at `fallSpeed` makes, from 0 to 1.
  static float Strength(float fallSpeed);
  void Puff(float fallSpeed);
};

}  // namespace wr

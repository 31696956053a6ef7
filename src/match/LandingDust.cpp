/*
 * Scales a dust burst by landing speed: Strength maps the speed to 0 to 1, and Puff blends both
 * particle speed and count by it.
 */
#include "match/LandingDust.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ParticleSystem.h"

namespace wr {
namespace landing_dust {
constexpr Vec2 kSoftSpeed{0.8f, 1.6f};
constexpr Vec2 kHardSpeed{2.2f, 4.f};
}  // namespace landing_dust

float LandingDust::Strength(float fallSpeed) {
  return std::clamp((fallSpeed - kSoftLanding) / (kHardLanding - kSoftLanding), 0.f, 1.f);
}

void LandingDust::Puff(float fallSpeed) {
  if (!dust) return;
  // A fall at 7.5 gives (7.5 - 3) / 9 = 0.5, hence 10 puffs at speeds 1.5 to 2.8.
  const float strength = Strength(fallSpeed);
  dust->speed = glm::mix(landing_dust::kSoftSpeed, landing_dust::kHardSpeed, strength);
  dust->Emit(static_cast<int>(std::lround(Lerp(kLeastPuffs, kMostPuffs, strength))));
}

}  // namespace wr

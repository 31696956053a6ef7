/*
 * Simulates particles on the CPU. Update turns `rate` into a whole number of births for Emit, then
 * moves the living particles and drops the expired ones. ColorOf and SizeOf work out the current
 * look from age, so a particle stores only its start values.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/RenderWorld.h"

namespace wr {

void ParticleSystem::OnEnable() { RenderWorld::Get().particleSystems.Add(this); }
void ParticleSystem::OnDisable() { RenderWorld::Get().particleSystems.Remove(this); }

void ParticleSystem::Start() {
  // Seeding from the address gives systems different sequences; Emit calls made before Start still
  // draw from the header's fixed seed.
  random_.seed(static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(this) >> 4) | 1u);
  if (playOnStart) playing_ = true;
}

float ParticleSystem::Range(Vec2 r) {
  return r.x + (r.y - r.x) * std::uniform_real_distribution<float>(0, 1)(random_);
}

Vec3 ParticleSystem::RandomDirection() {
  // Uniform over the spherical cap of half angle `spreadDegrees` around +Y, then turned to
  // the emission direction.
  const float cosMax = std::cos(glm::radians(std::clamp(spreadDegrees, 0.f, 180.f)));
  // Equal steps of height cover equal areas of a sphere, so a uniform z is uniform over the cap:
  // 90 degrees gives z from 0 to 1.
  const float z = Range({cosMax, 1});
  const float a = Range({0, 6.2831853f});
  const float r = std::sqrt(std::max(0.f, 1 - z * z));
  const Vec3 local{r * std::cos(a), z, r * std::sin(a)};
  const Vec3 dir = glm::normalize(transform().TransformDirection(direction));
  return glm::rotation(vec3::up, dir) * local;
}

void ParticleSystem::Emit(int count) {
  everEmitted_ = true;
  const Vec3 origin = transform().position();
  // Births beyond maxParticles are dropped, not postponed: Update has already taken them off the
  // debt.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    Particle p;
    const Vec3 dir = RandomDirection();
    p.position = origin + RandomDirection() * radius * std::cbrt(Range({0, 1}));
    p.velocity = dir * Range(speed);
    // The floor keeps age / lifetime from dividing by zero.
    p.lifetime = std::max(Range(lifetime), 0.01f);
    p.startSize = Range(size);
    p.rotation = Range({0, 6.2831853f});
    p.spin = spinSpeed * Range({-1, 1});
    p.startColor = palette.empty()
                       ? startColor
                       : palette[std::uniform_int_distribution<std::size_t>(0, palette.size() - 1)(random_)];
    particles_.push_back(p);
  }
}

Vec4 ParticleSystem::ColorOf(const Particle& p) const {
  return glm::mix(p.startColor, endColor, p.age / p.lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.startSize * Lerp(1, endSizeFactor, p.age / p.lifetime);
}

void ParticleSystem::Update(float dt) {
  if (playing_ && rate > 0) {
    // Carries the fraction between frames: at rate 50 and dt 0.016 the debt is 0.8, then 1.6,
    // which emits one and keeps 0.6.
    emitDebt_ += rate * dt;
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
  }
  const Vec3 g = Vec3(0, -9.81f, 0) * gravityScale;  // effects fall like the world does
  // Clamped because drag * dt above 1 would reverse the velocity.
  const float keep = std::max(0.f, 1 - drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + g * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // everEmitted_ keeps a burst system alive until its first Emit.
  if (destroyWhenDone && everEmitted_ && particles_.empty() && !(playing_ && rate > 0))
    GameObject::Destroy(&gameObject());
}

}  // namespace wr

#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

enum class ParticleShape { Round, Square };  // soft puffs and sparks; confetti

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float startSize = 0.2f;
  float rotation = 0;  // radians, in the view plane
  float spin = 0;      // radians per second
  Vec4 startColor{1, 1, 1, 1};
};

// Camera-facing particles for hits, confetti, fireworks, explosions and capture effects.
// Bursts come from Emit(); streams from `rate`. Particles live in world space; colour and size
// blend from their start to `endColor` / `endSizeFactor` over their life.
class ParticleSystem : public Component {
 public:
  // Emission
  float rate = 0;  // particles per second while playing
  bool playOnStart = true;
  int maxParticles = 1000;
  float radius = 0;           // particles start anywhere inside this sphere
  Vec3 direction{0, 1, 0};    // local to the object
  float spreadDegrees = 180;  // half angle of the cone around `direction`
  // Each particle
  Vec2 lifetime{0.6f, 1.2f};  // min, max seconds
  Vec2 speed{2, 5};
  Vec2 size{0.15f, 0.3f};
  float endSizeFactor = 0.2f;
  Vec4 startColor{1, 1, 1, 1};
  std::vector<Vec4> palette;  // when not empty each particle picks its start colour here
  Vec4 endColor{1, 1, 1, 0};  // sRGB, alpha 0 fades out
  float gravityScale = 1;
  float drag = 0;       // fraction of velocity lost per second
  float spinSpeed = 0;  // max radians per second, random sign
  ParticleShape shape = ParticleShape::Round;
  bool destroyWhenDone = false;  // a fire-and-forget effect removes its object once empty

  void Emit(int count);
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  void Clear() { particles_.clear(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Colour and size of a particle now (what the renderer draws).
  Vec4 ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update(float dt) override;

 private:
  float Range(Vec2 r);
  Vec3 RandomDirection();

  std::vector<Particle> particles_;
  std::minstd_rand random_{12345};  // its own, so effects never shift the game's random sequence
  float emitDebt_ = 0;
  bool playing_ = false;
  bool everEmitted_ = false;
};

}  // namespace wr

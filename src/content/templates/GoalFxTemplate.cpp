// "GoalFx", the goal effect of the ball game: a fountain of confetti in both team colours and
// a cheer, where the ball went in. The goal bursts it once it stands there.
#include "content/sounds/SoundLibrary.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
namespace goal_fx_template {

void BuildGoalFx(GameObject& root) {
  root.SetName("GoalFx");
  auto* confetti = root.AddComponent<ParticleSystem>();
  confetti->playOnStart = false;
  confetti->radius = 0.6f;
  confetti->spreadDegrees = 40;
  confetti->speed = {6, 11};
  confetti->lifetime = {1.2f, 2.2f};
  confetti->size = {0.18f, 0.32f};
  confetti->endSizeFactor = 1;
  confetti->palette = {ColorHex(0xFFE45C), ColorHex(0x3D8BFF), ColorHex(0xFF8A1F), ColorHex(0xFFFFFF)};
  confetti->endColor = {1, 1, 1, 0};
  confetti->gravityScale = 0.6f;
  confetti->drag = 1.2f;
  confetti->spinSpeed = 8;
  confetti->shape = ParticleShape::Square;
  auto* cheer = root.AddComponent<AudioSource>();
  cheer->clip = SoundLibrary::Get("round_over");
  cheer->playOnAwake = true;
}

}  // namespace goal_fx_template

WR_REGISTER_TEMPLATE("GoalFx", goal_fx_template::BuildGoalFx);

}  // namespace wr

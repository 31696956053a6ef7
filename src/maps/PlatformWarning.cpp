/*
 * Walks the platform's direct children and gives each one that has a mesh renderer its own shake.
 */
#include "maps/PlatformWarning.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"

namespace wr {

void ShakeBeforeRemoval(GameObject& platform, float seconds, const std::shared_ptr<Material>& warning) {
  ShakeParams shake;
  shake.duration = seconds;
  shake.strength = Vec3(0.1f);
  shake.vibrato = 10;
  shake.randomness = 90;
  for (Transform* part : platform.transform().children()) {
    auto* look = part->gameObject().GetComponent<MeshRenderer>();
    if (!look) continue;
    // Without a warning material the part still shakes, in its own look.
    if (warning) look->material = warning;
    Tweens::ShakePosition(*part, shake);
  }
}

}  // namespace wr

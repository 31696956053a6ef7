#pragma once
#include "platform/core/Math.h"

namespace wr {

// Keeps the follow camera useful: out of the scenery and out of the void.
namespace cameraguide {

// The camera position on the line from `pivot` (the player's chest) to `wanted` that keeps a
// thin sphere clear of the scenery: `wanted` itself when nothing is in the way. Moving bodies
// (characters, balls) are not scenery, or a bean walking past would yank the camera in.
Vec3 ClearOfScenery(Vec3 pivot, Vec3 wanted);

// Where the camera looks: the player, until the player drops well below the last ground they
// were over; from there on the camera holds that fall point, so a knocked-out player keeps
// seeing the map. Ground under the player again lets it follow again (a respawn).
class FallHold {
 public:
  Vec3 Follow(Vec3 player);
  bool holding() const { return holding_; }

 private:
  bool hadGround_ = false;
  bool holding_ = false;
  float groundHeight_ = 0;
  Vec3 held_{0, 0, 0};
};

// A short shake of the camera when the player takes a heavy hit (knocked into ragdoll): a
// jolt that dies away in a quarter of a second, never long enough to fight the player.
class HitShake {
 public:
  static constexpr float kSeconds = 0.25f;
  static constexpr float kStrength = 0.22f;

  void Kick() { left_ = kSeconds; }
  // This frame's offset of the camera position; zero once the shake is over.
  Vec3 Offset(float dt);

 private:
  float left_ = 0;
  int frame_ = 0;
};

}  // namespace cameraguide
}  // namespace wr

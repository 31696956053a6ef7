/*
 * Gives shooting bots their turn towards a target and a timed shot, both acting on
 * `controller.body()` so that a piloted participant works too.
 */
#include "bots/GunAim.h"

#include "bots/BotController.h"
#include "match/Player.h"
#include "match/ShootingBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace wr::GunAim {

void FaceTarget(BotController& controller) {
  Player& bot = controller.body();
  if (!bot.target) return;
  const Vec3 toward = Horizontal(bot.target->transform().position() - controller.position());
  const float length = Distance(toward, vec3::zero);
  // Almost directly above or below the target there is no usable direction, and dividing by the
  // length could reach zero.
  if (length < 0.01f) return;
  bot.transform().SetRotation(LookRotation(toward / length));
}

Routine AimAndFire(BotController& controller, bool& aiming, Timing timing) {
  // The routine keeps this reference across its waits, so the flag must outlive it.
  aiming = true;
  co_await WaitRealSeconds(Random::Real(timing.aimMin, timing.aimMax));
  Player& bot = controller.body();
  if (bot.shootingBehavior) bot.shootingBehavior->OnShoot();
  co_await WaitRealSeconds(Random::Real(timing.recoilMin, timing.recoilMax));
  aiming = false;
}

}  // namespace wr::GunAim

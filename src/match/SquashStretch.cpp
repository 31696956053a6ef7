/*
 * Turns changes in ground contact into short scale animations of the character's model. Each
 * LateUpdate feeds the ground flag and vertical speed to Track, which keeps the airborne state and
 * names a moment, and Play animates it. Play is public, so punches and hits can be started from
 * outside.
 */
#include "match/SquashStretch.h"

#include <algorithm>

#include "match/CharacterAudio.h"
#include "match/LandingDust.h"
#include "match/Player.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"

namespace wr {
namespace squash_stretch {
// Walking off a ledge brings no upward speed, so it does not count as a take-off.
constexpr float kTakeOffSpeed = 1;  // rising faster than this off the ground is a jump
constexpr Vec3 kStretch{0.88f, 1.16f, 0.88f};
constexpr Vec3 kSquash{1.18f, 0.78f, 1.18f};
constexpr Vec3 kLunge{0.92f, 0.94f, 1.2f};  // along the facing: the punch reaches out
constexpr Vec3 kBlow{1.22f, 0.74f, 1.22f};  // flattened by the hit
constexpr float kSquashInSeconds = 0.07f;
constexpr float kSquashOutSeconds = 0.22f;
constexpr float kLandingVolume = 0.35f;

Vec3 SquashShapeOf(SquashStretch::Moment moment) {
  switch (moment) {
    case SquashStretch::Moment::TakeOff:
      return kStretch;
    case SquashStretch::Moment::Punch:
      return kLunge;
    case SquashStretch::Moment::Hit:
      return kBlow;
    default:
      return kSquash;
  }
}
}  // namespace squash_stretch

SquashStretch::Moment SquashStretch::Track(bool grounded, float verticalSpeed, float dt) {
  Moment moment = Moment::None;
  if (wasGrounded_ && !grounded && verticalSpeed > squash_stretch::kTakeOffSpeed) moment = Moment::TakeOff;
  // This must run before the updates below, which clear the air time and fall speed on a grounded
  // frame. A hop of 0.2 s gives no landing; one of 0.3 s does.
  if (!wasGrounded_ && grounded && airborne_ >= kLandingAfterSeconds) {
    moment = Moment::Landing;
    landingSpeed_ = fallSpeed_;
  }
  airborne_ = grounded ? 0 : airborne_ + dt;
  // Keeps the peak, not the latest value: vertical speeds of -3, -9 and -7 leave 9. The landing
  // frame's own speed is not used, as contact may already have slowed the body.
  fallSpeed_ = grounded ? 0 : std::max(fallSpeed_, -verticalSpeed);
  wasGrounded_ = grounded;
  return moment;
}

void SquashStretch::LateUpdate(float dt) {
  Player* bean = GetComponent<Player>();
  if (!bean) return;
  float rise = bean->rb ? bean->rb->velocity().y : 0.f;
  // Track runs in ragdoll too, so its state stays current; only the animation is held back.
  Moment moment = Track(bean->isGround, rise, dt);
  if (moment != Moment::None && !bean->isRagdoll) Play(moment);
}

void SquashStretch::Play(Moment moment) {
  Transform* model = transform().Find("Model");
  if (!model || moment == Moment::None) return;
  // Stops a shape still playing and returns to normal size, so that quick repeats do not build on
  // a half-finished scale.
  Tweens::Kill(model);
  model->SetLocalScale(vec3::one);
  // The model may be destroyed during the squash, so the spring back checks this reference first.
  Ref<GameObject> look = &model->gameObject();
  Tweens::Scale(*model, squash_stretch::SquashShapeOf(moment), squash_stretch::kSquashInSeconds)
      .OnComplete([look] {
        if (look)
          Tweens::Scale(look->transform(), vec3::one, squash_stretch::kSquashOutSeconds)
              .SetEase(Ease::OutBack);
      });
  if (moment != Moment::Landing) return;
  if (Player* bean = GetComponent<Player>(); bean && bean->characterAudio)
    bean->characterAudio->PlaySound(CharacterAudio::kLand, squash_stretch::kLandingVolume);
  if (LandingDust* dust = GetComponent<LandingDust>()) dust->Puff(landingSpeed_);
}

}  // namespace wr

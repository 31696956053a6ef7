#include "match/SquashStretch.h"

#include "match/CharacterAudio.h"
#include "match/Player.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"

namespace wr {
namespace {
constexpr float kTakeOffSpeed = 1;  // rising faster than this off the ground is a jump
constexpr Vec3 kStretch{0.88f, 1.16f, 0.88f};
constexpr Vec3 kSquash{1.18f, 0.78f, 1.18f};
constexpr float kSquashInSeconds = 0.07f;
constexpr float kSquashOutSeconds = 0.22f;
constexpr float kLandingVolume = 0.35f;
}  // namespace

SquashStretch::Moment SquashStretch::Track(bool grounded, float verticalSpeed, float dt) {
  Moment moment = Moment::None;
  if (wasGrounded_ && !grounded && verticalSpeed > kTakeOffSpeed) moment = Moment::TakeOff;
  if (!wasGrounded_ && grounded && airborne_ >= kLandingAfterSeconds) moment = Moment::Landing;
  airborne_ = grounded ? 0 : airborne_ + dt;
  wasGrounded_ = grounded;
  return moment;
}

void SquashStretch::LateUpdate(float dt) {
  Player* bean = GetComponent<Player>();
  if (!bean) return;
  float rise = bean->rb ? bean->rb->velocity().y : 0.f;
  Moment moment = Track(bean->isGround, rise, dt);
  if (moment != Moment::None && !bean->isRagdoll) Play(moment);
}

void SquashStretch::Play(Moment moment) {
  Transform* model = transform().Find("Model");
  if (!model) return;
  Tweens::Kill(model);
  model->SetLocalScale(vec3::one);
  Ref<GameObject> look = &model->gameObject();
  Tweens::Scale(*model, moment == Moment::TakeOff ? kStretch : kSquash, kSquashInSeconds).OnComplete([look] {
    if (look) Tweens::Scale(look->transform(), vec3::one, kSquashOutSeconds).SetEase(Ease::OutBack);
  });
  if (moment == Moment::Landing)
    if (CharacterAudio* audio = GetComponent<Player>()->characterAudio.get())
      audio->PlaySound(kLandingClip, kLandingVolume);
}

}  // namespace wr

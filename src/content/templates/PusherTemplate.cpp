// A pusher of a pusher bank: a post with a boxing glove on a rod. When its bank picks it,
// the glove draws back (the warning), punches forward along -Z and throws whoever stands
// in front of it; then it slides home.
#include "content/scenes/MapKit.h"
#include "content/sounds/SoundLibrary.h"
#include "maps/PushBackEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace pusher_template {

using mapkit::Look;

// Shared by the arm and the strike point, so the glove and the spot it hits stay level when this
// changes.
constexpr float kArmHeight = 0.8f;
constexpr float kStrikeReach = 1.3f;  // from the post to the glove's striking point
constexpr float kWindUpSeconds = 0.4f;
constexpr float kStrikeSeconds = 0.5f;

std::shared_ptr<const AnimationClip> PunchClip() {
  BoneTrack arm{"Arm",
                {},
                {{0, {0, 0, 0}},
                 {kWindUpSeconds, {0, 0, 0.35f}},
                 {kStrikeSeconds, {0, 0, -kStrikeReach + 0.45f}},
                 {0.7f, {0, 0, -kStrikeReach + 0.45f}},
                 {1.1f, {0, 0, 0}}}};
  // The event shares its time with the key of full reach, so the push lands as the glove arrives;
  // move both together.
  return AnimationClip::Make("punch", 1.1f, {arm}, {{"OnPushBack", kStrikeSeconds}});
}

// Built on the first call and then shared by all pushers, which is why it is handed out as const.
std::shared_ptr<const AnimatorController> Controller() {
  static const auto controller = [] {
    AnimatorLayer base{"Base", 1, {}, {}};
    base.states = {{"Idle", nullptr}, {"Punch", PunchClip(), 1, false}};
    base.transitions.push_back({"Idle", "Punch", {AnimatorCondition::If("Active")}, 0});
    // No condition here: the closing 1 is the exit point, the clip's end, so a punch plays out
    // before the pusher can idle again.
    base.transitions.push_back({"Punch", "Idle", {}, 0, 1.f});
    return std::make_shared<const AnimatorController>(
        std::vector<AnimatorParameter>{{"Active", AnimatorParameterType::Trigger}},
        std::vector<AnimatorLayer>{base});
  }();
  return controller;
}

void BuildPusher(GameObject& root) {
  root.SetName("Pusher");
  GameObject* post = GameObject::Create("Post", &root.transform());
  post->transform().SetLocalPosition({0, 0.8f, 0});
  post->AddComponent<BoxCollider>(Vec3(0.7f, 1.6f, 0.7f));
  Look(*post, MeshLibrary::RoundedBox(Vec3(0.7f, 1.6f, 0.7f), 0.15f), Material::Make(ColorHex(0x5A4A8A)),
       vec3::zero, vec3::one);

  GameObject* arm = GameObject::Create("Arm", &root.transform());
  arm->transform().SetLocalPosition({0, kArmHeight, 0});
  // The cylinder stands along Y, so its 0.9 length is laid along Z by the quarter turn. Centred at
  // -0.45, the rod runs from the post's middle to the glove's middle at -0.9.
  Look(*arm, MeshLibrary::Cylinder(), Material::Make(ColorHex(0xE8E8F0)), Vec3(0, 0, -0.45f),
       Vec3(0.14f, 0.9f, 0.14f))
      ->transform()
      .SetLocalRotation(Euler(90, 0, 0));
  Look(*arm, MeshLibrary::Sphere(),
       Material::Make(mapkit::kHazard, Pattern::Stripes, mapkit::kHazardStripe, 2), Vec3(0, 0, -0.9f),
       Vec3(0.6f, 0.55f, 0.45f));

  // A child of the root and not of Arm, so the strike point stays put while the arm slides.
  GameObject* strike = GameObject::Create("Strike", &root.transform());
  strike->transform().SetLocalPosition({0, kArmHeight, -kStrikeReach});

  // The animator sits on the root because the clip's track finds its bone by the path "Arm" from
  // there; renaming that child breaks the punch.
  root.AddComponent<Animator>(Controller());
  auto* event = root.AddComponent<PushBackEvent>();
  event->center = strike;
  auto* thump = root.AddComponent<AudioSource>();
  thump->clip = SoundLibrary::Get("push");
  thump->SetVolume(0.35f);
  event->pushSound = thump;
}

}  // namespace pusher_template

WR_REGISTER_TEMPLATE("Pusher", pusher_template::BuildPusher);

}  // namespace wr

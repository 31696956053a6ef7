// A wall piston of the obstacle courses: a rusty housing that strikes its striped head out
// along its forward axis every few seconds. The head is solid only while it is out. Scenes
// add what starts its animation (at a random moment or part-way through its stroke).
#include "content/scenes/MapKit.h"
#include "maps/PistonObstankes.h"
#include "match/Tags.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace piston_template {

using mapkit::Look;

constexpr float kStroke = 2.2f;  // how far the head strikes out
constexpr float kLength = 3.2f;  // one whole stroke, rest included
const Vec3 kHousing{1.8f, 1.4f, 1.2f};
const Vec3 kHead{1.6f, 1.2f, 0.4f};

// Rests, draws back a little (the warning), strikes out fast, holds, pulls back slowly: the
// slow return is the window to pass.
std::shared_ptr<const AnimatorController> StrikeController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    const Vec3 in{0, 0, 0}, out{0, 0, kStroke}, drawn{0, 0, -0.3f};
    BoneTrack head{"Head",
                   {},
                   {{0, in},
                    {0.8f, in},
                    {1.15f, drawn},
                    {1.3f, drawn},
                    {1.45f, out},
                    {2.1f, out},
                    {2.9f, in},
                    {kLength, in}}};
    auto clip =
        AnimationClip::Make("Strike", kLength, {head},
                            {{PistonObstankes::kActiveEvent, 1.3f}, {PistonObstankes::kDeActiveEvent, 2.8f}});
    AnimatorLayer base{"Base", 1, {{"Strike", clip}}, {}};
    return std::make_shared<AnimatorController>(std::vector<AnimatorParameter>{},
                                                std::vector<AnimatorLayer>{base});
  }();
  return controller;
}

void BuildPiston(GameObject& root) {
  root.SetName("Piston");
  // The housing sits behind the head's rest place, so the head strikes out of its front.
  GameObject* housing = GameObject::Create("Housing", &root.transform());
  housing->transform().SetLocalPosition({0, 0, -kHousing.z / 2});
  housing->AddComponent<BoxCollider>(kHousing);
  Look(*housing, MeshLibrary::RoundedBox(kHousing, 0.15f), Material::Make(ColorHex(0x8A5A44)), vec3::zero,
       vec3::one);
  GameObject* head = GameObject::Create("Head", &root.transform());
  head->transform().SetLocalPosition({0, 0, kHead.z / 2});
  head->SetTag(tags::kObstakles);
  head->AddComponent<Rigidbody>()->SetKinematic(true);
  auto* face = head->AddComponent<BoxCollider>(kHead);
  Look(*head, MeshLibrary::RoundedBox(kHead, 0.1f),
       Material::Make(mapkit::kHazard, Pattern::Stripes, mapkit::kHazardStripe, 3), vec3::zero, vec3::one);
  // The rod that shows how far the head has struck.
  Look(*head, MeshLibrary::Cylinder(), Material::Make(ColorHex(0xC9CED6)), Vec3(0, 0, -kStroke / 2),
       Vec3(0.35f, kStroke, 0.35f))
      ->transform()
      .SetLocalRotation(Euler(90, 0, 0));
  root.AddComponent<Animator>(StrikeController());
  root.AddComponent<PistonObstankes>()->m_collider = face;
}

// Registered from inside this file's namespace, so the registration's name is its own.
WR_REGISTER_TEMPLATE("Piston", BuildPiston);

}  // namespace piston_template

}  // namespace wr

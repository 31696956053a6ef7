// "CandyCannon" and its shot "CandyBullet": a striped cannon in the warning colours that kicks
// back and puffs as it fires, and the big spinning sweets it fires (pooled).
#include "content/scenes/MapKit.h"
#include "content/sounds/SoundLibrary.h"
#include "maps/CandyBulletController.h"
#include "maps/CannonController.h"
#include "match/Tags.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
namespace candy_cannon_template {

using mapkit::Look;

// Shared by the collider and the looks, so the sweets stay about as big as what they hit with.
constexpr float kCandyRadius = 0.45f;
// Times both the barrel's furthest key and the firing event, so the two stay together when it
// changes.
constexpr float kFireSeconds = 0.08f;  // the barrel's kick, when the candy leaves

// Idle, and a shot whose kick carries the firing event; the shot returns to idle by itself.
std::shared_ptr<const AnimatorController> CannonAnimator() {
  // Built on the first call, then shared by every cannon.
  static const std::shared_ptr<const AnimatorController> controller = [] {
    // The barrel goes to 0.35 on Z, away from the muzzle on the -Z side, within 0.08 s and takes
    // the rest of the 0.45 s to come back.
    auto fire = AnimationClip::Make(
        "fire", 0.45f, {{"Barrel", {}, {{0, {0, 0, 0}}, {kFireSeconds, {0, 0, 0.35f}}, {0.45f, {0, 0, 0}}}}},
        {{"Event_Shoot", kFireSeconds}});
    AnimatorLayer base{"Base", 1, {{"Idle", nullptr}, {"Fire", fire, 1, false}}, {}};
    base.transitions = {{"Idle", "Fire", {AnimatorCondition::If("Shoot")}, 0.02f},
                        {"Fire", "Idle", {}, 0.05f, 0.95f}};
    return std::make_shared<AnimatorController>(
        std::vector<AnimatorParameter>{{"Shoot", AnimatorParameterType::Trigger}},
        std::vector<AnimatorLayer>{base});
  }();
  return controller;
}

void BuildCandyCannon(GameObject& root) {
  root.SetName("CandyCannon");
  const auto stripes = Material::Make(mapkit::kHazard, Pattern::Stripes, mapkit::kHazardStripe, 4);
  // The root's origin lies on the barrel's axis, not on the ground: the pedestal spans y from -2.4
  // to -0.6 and overlaps the tube's underside at -0.75.
  Look(root, MeshLibrary::Cylinder(), Material::Make(ColorHex(0x5B3A8C)), Vec3(0, -1.5f, 0),
       Vec3(1.8f, 1.8f, 1.8f));
  // An unscaled node for the animation to move. Tube and muzzle are both its children, so they
  // kick together, while the tube's rotation and scale stay off the muzzle. The clip finds it by
  // the name "Barrel".
  GameObject* barrel = GameObject::Create("Barrel", &root.transform());
  GameObject* tube = GameObject::Create("Tube", &barrel->transform());
  // Lays the upright cylinder along Z. It is 2.4 long, so its mouth is at z = -1.2 and the muzzle
  // at -1.3 lies just in front of it.
  tube->transform().SetLocalRotation(Euler(90, 0, 0));
  tube->transform().SetLocalScale({1.5f, 2.4f, 1.5f});
  tube->AddComponent<MeshRenderer>(MeshLibrary::Cylinder(), stripes);
  GameObject* muzzle = GameObject::Create("Muzzle", &barrel->transform());
  muzzle->transform().SetLocalPosition({0, 0, -1.3f});
  auto* puff = muzzle->AddComponent<ParticleSystem>();
  puff->playOnStart = false;
  puff->direction = {0, 0, -1};
  puff->spreadDegrees = 35;
  puff->speed = {2, 5};
  puff->lifetime = {0.3f, 0.6f};
  puff->size = {0.25f, 0.5f};
  puff->palette = {ColorHex(0xFFFFFF), ColorHex(0xFFD1E6), ColorHex(0xFFF3A0)};
  puff->gravityScale = 0;
  puff->drag = 3;

  root.AddComponent<Animator>(CannonAnimator());
  auto* bang = root.AddComponent<AudioSource>();
  bang->clip = SoundLibrary::Get("shoot");
  bang->SetVolume(0.5f);
  auto* cannon = root.AddComponent<CannonController>();
  cannon->fx = puff;
}

// Ten sweets to pick from: gumballs, ring candies, caramels and sticks in candy colours.
void BuildCandyBullet(GameObject& root) {
  root.SetName("CandyBullet");
  root.SetTag(tags::kCandyBullet);
  // Kinematic, so gravity and collisions don't push the sweet; its motion has to come from code.
  root.AddComponent<Rigidbody>()->SetKinematic(true);
  root.AddComponent<SphereCollider>(kCandyRadius);
  auto* candy = root.AddComponent<CandyBulletController>();
  const std::uint32_t colors[] = {0xFF4F9A, 0x4FC3FF, 0xFFD23F, 0x7CE86B, 0xB388FF};
  const float d = 2 * kCandyRadius;
  // Looks 0 to 4 are balls in the five colours, 5 and 6 are rings in the first two, and 7 to 9 are
  // boxes in the other three. The ring's outer radius is 0.45 * (0.7 + 0.3) = 0.45, the same as
  // the collider's.
  for (int i = 0; i < 10; ++i) {
    GameObject* look = GameObject::Create("Candy", &root.transform());
    const auto paint = Material::Make(ColorHex(colors[i % 5]), Pattern::Stripes, ColorHex(0xFFFFFF), 3);
    if (i < 5)
      Look(*look, MeshLibrary::Sphere(), paint, vec3::zero, Vec3(d));
    else if (i < 7)
      Look(*look, MeshLibrary::Torus(kCandyRadius * 0.7f, kCandyRadius * 0.3f), paint, vec3::zero, vec3::one);
    else
      Look(*look, MeshLibrary::RoundedBox(Vec3(d, d * 0.7f, d), 0.15f), paint, vec3::zero, vec3::one);
    // Every look starts hidden, so the sweet is invisible until one entry of candyModes is
    // switched on.
    look->SetActive(false);
    candy->candyModes.emplace_back(look);
  }
}

}  // namespace candy_cannon_template

WR_REGISTER_TEMPLATE("CandyCannon", candy_cannon_template::BuildCandyCannon);
WR_REGISTER_TEMPLATE("CandyBullet", candy_cannon_template::BuildCandyBullet);

}  // namespace wr

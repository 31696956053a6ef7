// "Dispenser" and its shot "DispenserBall": a squat drum in the warning colours on a post,
// its muzzle pointing along its up axis with the next ball already showing in it, and the big
// soft balls it fires, which bowl over whoever they roll into.
#include "content/scenes/MapKit.h"
#include "content/sounds/SoundLibrary.h"
#include "maps/Dispenser.h"
#include "match/Tags.h"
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
namespace dispenser_template {

using mapkit::Look;

constexpr float kBallRadius = 0.55f;
constexpr float kDrumLength = 1.6f;

ParticleSystem* MuzzlePuff(GameObject& muzzle) {
  auto* puff = muzzle.AddComponent<ParticleSystem>();
  puff->playOnStart = false;
  puff->direction = {0, 1, 0};
  puff->spreadDegrees = 40;
  puff->speed = {2, 5};
  puff->lifetime = {0.3f, 0.6f};
  puff->size = {0.25f, 0.5f};
  puff->palette = {ColorHex(0xFFFFFF), ColorHex(0xFFE7A0), ColorHex(0xFFB46B)};
  puff->gravityScale = 0;
  puff->drag = 3;
  return puff;
}

void BuildDispenser(GameObject& root) {
  root.SetName("Dispenser");
  const auto stripes = Material::Make(mapkit::kHazard, Pattern::Stripes, mapkit::kHazardStripe, 4);
  Look(root, MeshLibrary::Cylinder(), stripes, vec3::zero, Vec3(1.5f, kDrumLength, 1.5f));
  Look(root, MeshLibrary::Torus(0.7f, 0.14f), Material::Make(ColorHex(0x3A2E5C)), Vec3(0, kDrumLength / 2, 0),
       vec3::one);
  GameObject* muzzle = GameObject::Create("Muzzle", &root.transform());
  muzzle->transform().SetLocalPosition({0, kDrumLength / 2 + kBallRadius * 0.4f, 0});
  auto* bang = root.AddComponent<AudioSource>();
  bang->clip = SoundLibrary::Get("shoot");
  bang->SetVolume(0.5f);
  auto* dispenser = root.AddComponent<Dispenser>();
  dispenser->projectileTemplate = "DispenserBall";
  dispenser->arrowsParent = muzzle;
  dispenser->fx = MuzzlePuff(*muzzle);
}

// An obstacle while it flies and rolls; the fall plane clears the ones that drop off.
void BuildDispenserBall(GameObject& root) {
  root.SetName("DispenserBall");
  root.SetTag(std::string(tags::kObstakles));
  auto* body = root.AddComponent<Rigidbody>();
  body->SetMass(1);
  body->SetDrag(0.2f);
  root.AddComponent<SphereCollider>(kBallRadius)->bounciness = 0.4f;
  Look(root, MeshLibrary::Sphere(), Material::Make(ColorHex(0xFF4F9A), Pattern::Dots, ColorHex(0xFFFFFF), 3),
       vec3::zero, Vec3(2 * kBallRadius));
}

}  // namespace dispenser_template

WR_REGISTER_TEMPLATE("Dispenser", dispenser_template::BuildDispenser);
WR_REGISTER_TEMPLATE("DispenserBall", dispenser_template::BuildDispenserBall);

}  // namespace wr

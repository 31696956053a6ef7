// "GunBullet", the gun map's shot: a glowing gumball with a sparkle trail, slow enough to
// see coming and sidestep. Pooled; it flies and hits through its BulletManager.
#include "content/scenes/MapKit.h"
#include "maps/BulletManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
namespace {

constexpr float kGumballRadius = 0.22f;

void BuildGunBullet(GameObject& root) {
  root.SetName("GunBullet");
  // A body of its own, moved by code, lets the trigger notice static scenery as well.
  root.AddComponent<Rigidbody>()->SetKinematic(true);
  root.AddComponent<SphereCollider>(kGumballRadius)->SetTrigger(true);
  root.AddComponent<BulletManager>();
  auto shell = Material::Make(ColorHex(0xFF3FA4), Pattern::Stripes, ColorHex(0xFFFFFF), 5);
  shell->emission = Vec3(0.6f, 0.15f, 0.35f);
  mapkit::Look(root, MeshLibrary::Sphere(), shell, vec3::zero, Vec3(2 * kGumballRadius))->castShadows = false;

  auto* trail = root.AddComponent<ParticleSystem>();
  trail->rate = 40;
  trail->radius = 0.08f;
  trail->speed = {0.1f, 0.4f};
  trail->lifetime = {0.2f, 0.4f};
  trail->size = {0.12f, 0.2f};
  trail->palette = {ColorHex(0xFFFFFF), ColorHex(0xFFB3DA), ColorHex(0xFFE45C)};
  trail->gravityScale = 0;
}

}  // namespace

WR_REGISTER_TEMPLATE("GunBullet", BuildGunBullet);

}  // namespace wr

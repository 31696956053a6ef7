// "GrenadeBullet", the bazooka's shot: a chunky gumdrop bomb that bursts on touch. Pooled; it
// starts kinematic and the throw makes it a dynamic body.
#include "content/scenes/MapKit.h"
#include "maps/GaneralBullet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace {

constexpr float kGrenadeRadius = 0.2f;

void BuildGrenadeBullet(GameObject& root) {
  root.SetName("GrenadeBullet");
  auto* body = root.AddComponent<Rigidbody>();
  body->SetMass(1);
  body->SetKinematic(true);
  root.AddComponent<SphereCollider>(kGrenadeRadius);
  auto* grenade = root.AddComponent<GaneralBullet>();
  grenade->rb = body;
  auto shell = Material::Make(mapkit::kHazard, Pattern::Stripes, mapkit::kHazardStripe, 6);
  shell->emission = Vec3(0.3f, 0.1f, 0);
  mapkit::Look(root, MeshLibrary::Sphere(), shell, vec3::zero, Vec3(2 * kGrenadeRadius));
}

}  // namespace

WR_REGISTER_TEMPLATE("GrenadeBullet", BuildGrenadeBullet);

}  // namespace wr

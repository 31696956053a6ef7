// A spinning sweeper: a glowing hub turning a long striped bar at knee height. Jump it or
// be knocked flat. Its body is kinematic, so it pushes what it hits and is no floor.
#include "content/scenes/MapKit.h"
#include "maps/RotateStick.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace sweeper_template {

using mapkit::Look;

constexpr float kArm = 5.5f;  // from the hub to the bar's tip
constexpr float kBar = 0.4f;  // thickness: low enough to jump

void BuildSweeper(GameObject& root) {
  root.SetName("Sweeper");
  root.AddComponent<Rigidbody>()->SetKinematic(true);
  root.AddComponent<RotateStick>();
  auto hub = Material::Make(ColorHex(0x5CE1FF));
  hub->emission = Vec3(0.15f, 0.35f, 0.45f);
  Look(root, MeshLibrary::Cylinder(), hub, Vec3(0, 0.1f, 0), Vec3(1.2f, 1.2f, 1.2f));
  GameObject* bar = GameObject::Create("Bar", &root.transform());
  bar->SetTag(tags::kObstakles);
  bar->AddComponent<BoxCollider>(Vec3(2 * kArm, kBar, kBar));
  Look(*bar, MeshLibrary::RoundedBox(Vec3(2 * kArm, kBar, kBar), 0.12f),
       Material::Make(mapkit::kHazard, Pattern::Stripes, mapkit::kHazardStripe, 2), vec3::zero, vec3::one);
}

// Registered from inside this file's namespace, so the registration's name is its own.
WR_REGISTER_TEMPLATE("Sweeper", BuildSweeper);

}  // namespace sweeper_template

}  // namespace wr

// "EnemyAnphabet": a runaway creature of the creature hunt, a small round critter with big
// eyes and pointed ears that flees from whoever comes within sensing range.
#include "content/templates/EnemyTemplate.h"

#include "maps/EnemyAnphabet.h"
#include "match/FindTarget.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace {

constexpr float kCritterRadius = 0.45f;
// Slower than any participant, so a determined chaser always catches up.
constexpr float kFleeSpeed = 2.3f;
constexpr float kSenseRadius = 5.f;

MeshRenderer* CritterPart(GameObject& parent, const char* name, std::shared_ptr<const Mesh> mesh,
                          std::shared_ptr<Material> material, Vec3 at, Vec3 scale) {
  GameObject* g = GameObject::Create(name, &parent.transform());
  g->transform().SetLocalPosition(at);
  g->transform().SetLocalScale(scale);
  return g->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

// Builds the drawn critter under "Model". PaintCreature looks up "Model/Body" by name, so renaming
// either object would silently stop the recolouring.
void BuildCritterLook(GameObject& root) {
  GameObject* model = GameObject::Create("Model", &root.transform());
  // Made anew for each creature, so painting one leaves the others alone. The first palette entry
  // is what it wears until PaintCreature is called.
  auto body = Material::Make(CreatureColors()[0]);
  CritterPart(*model, "Body", MeshLibrary::Sphere(), body, Vec3(0, kCritterRadius, 0),
              Vec3(2 * kCritterRadius));
  // One pass per side, mirrored in x. The pupil sits 0.1 further forward than the eye: the eye's
  // front is at 0.369 + 0.12 = 0.489 and the pupil's at 0.469 + 0.055 = 0.524, so the pupil shows
  // instead of being buried.
  for (float side : {-1.f, 1.f}) {
    CritterPart(*model, "Ear", MeshLibrary::Cone(), body, Vec3(side * 0.2f, 2 * kCritterRadius + 0.05f, 0),
                Vec3(0.22f, 0.3f, 0.22f));
    CritterPart(*model, "Eye", MeshLibrary::Sphere(), Material::Make(ColorHex(0xFFFFFF)),
                Vec3(side * 0.16f, kCritterRadius + 0.12f, kCritterRadius * 0.82f), Vec3(0.24f));
    CritterPart(*model, "Pupil", MeshLibrary::Sphere(), Material::Make(ColorHex(0x1B1B2F)),
                Vec3(side * 0.16f, kCritterRadius + 0.12f, kCritterRadius * 0.82f + 0.1f), Vec3(0.11f));
  }
}

void BuildEnemy(GameObject& root) {
  root.SetTag(tags::kEnemy);
  auto* body = root.AddComponent<Rigidbody>();
  // Keeps the round body upright; without it, contacts could roll the critter over.
  body->SetFreezeRotation(true);
  // Raised by its radius so the sphere spans 0 to 0.9 in height and the root's origin stays at the
  // feet.
  root.AddComponent<SphereCollider>(kCritterRadius)->SetCenter(Vec3(0, kCritterRadius, 0));
  auto* agent = root.AddComponent<NavAgent>();
  agent->speed = kFleeSpeed;

  // Sensing has an object of its own: a trigger sphere that detects without blocking, kept apart
  // from the small solid one on the root.
  GameObject* sense = GameObject::Create("Sense", &root.transform());
  sense->AddComponent<SphereCollider>(kSenseRadius)->SetTrigger(true);
  auto* finder = sense->AddComponent<FindTarget>();
  finder->tagsEnum_1 = tagsEnum::Player;
  finder->tagsEnum_2 = tagsEnum::Bot;

  auto* creature = root.AddComponent<EnemyAnphabet>();
  creature->findTarget = finder;
  BuildCritterLook(root);
}

}  // namespace

const std::array<Vec4, 5>& CreatureColors() {
  static const std::array<Vec4, 5> colors{ColorHex(0x2EC4B6), ColorHex(0xFF5D8F), ColorHex(0x3D7BFF),
                                          ColorHex(0x7CD23F), ColorHex(0xB061FF)};
  return colors;
}

// Does nothing if the body or its renderer is not found.
void PaintCreature(GameObject& creature, Vec4 color) {
  // Body and ears share the creature's own material.
  if (Transform* body = creature.transform().Find("Model/Body"))
    if (auto* r = body->gameObject().GetComponent<MeshRenderer>()) r->material->color = color;
}

WR_REGISTER_TEMPLATE("EnemyAnphabet", BuildEnemy);
}  // namespace wr

// "CageEnemy": the pen of the creature hunt. A pink pedestal with candy bars and a ring roof;
// its mouth is a trigger margin around the solid base, and a caged figure appears on top for
// every creature brought in.
#include <cmath>

#include "content/templates/EnemyTemplate.h"
#include "maps/CageEnemy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace {

constexpr float kBase = 3.f;
constexpr float kBaseHeight = 1.2f;
// Wider than the base, so the trigger reaches (5 - 3) / 2 = 1 unit past each side of the solid
// box, where a body can still stand.
constexpr float kMouth = 5.f;
constexpr float kBarHeight = 1.6f;
constexpr int kFigures = 30;  // one per creature of the meadow
constexpr int kBars = 12;

// Adds looks without a collider, so the bars and roof block nothing; the cage's physics is the two
// boxes in BuildCage.
void CagePart(Transform& parent, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
              Vec3 at, Vec3 scale) {
  GameObject* g = GameObject::Create("Look", &parent);
  g->transform().SetLocalPosition(at);
  g->transform().SetLocalScale(scale);
  g->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

void BuildCageLook(Transform& root) {
  CagePart(root, MeshLibrary::RoundedBox(Vec3(kBase, kBaseHeight, kBase), 0.25f),
           Material::Make(ColorHex(0xFF8CBF), Pattern::Dots, ColorHex(0xFFFFFF), 2),
           Vec3(0, kBaseHeight / 2, 0), vec3::one);
  auto bar = Material::Make(ColorHex(0xFFFFFF), Pattern::Stripes, ColorHex(0xFF5D8F), 4);
  // 3 * 0.5 - 0.15 = 1.35, which keeps the bars just inside the edge of the base. The roof uses
  // the same radius and so rests on their tops.
  const float ring = kBase * 0.5f - 0.15f;
  for (int i = 0; i < kBars; ++i) {
    // Twelve bars stand 30 degrees apart. The cast keeps the division in floating point.
    float a = 6.2831853f * static_cast<float>(i) / kBars;
    CagePart(root, MeshLibrary::Cylinder(), bar,
             Vec3(ring * std::cos(a), kBaseHeight + kBarHeight / 2, ring * std::sin(a)),
             Vec3(0.12f, kBarHeight, 0.12f));
  }
  CagePart(root, MeshLibrary::Torus(ring, 0.14f), Material::Make(ColorHex(0xFFD23F)),
           Vec3(0, kBaseHeight + kBarHeight, 0), vec3::one);
}

void BuildCage(GameObject& root) {
  root.AddComponent<BoxCollider>(Vec3(kBase, kBaseHeight, kBase))->SetCenter(Vec3(0, kBaseHeight / 2, 0));
  auto* mouth = root.AddComponent<BoxCollider>(Vec3(kMouth, 2.f, kMouth));
  mouth->SetCenter(Vec3(0, 1.f, 0));
  mouth->SetTrigger(true);
  auto* cage = root.AddComponent<CageEnemy>();
  BuildCageLook(root.transform());
  // Figures fill rows of six, and i / 6 is an integer division that gives the row. Figure 0 stands
  // at (-1.05, -0.84) and figure 29 at (1.05, 0.84), so 30 figures make five rows centred on the
  // base. More than 30 would add rows on the +Z side only.
  for (int i = 0; i < kFigures; ++i) {
    GameObject* figure = GameObject::Create("Caged_" + std::to_string(i), &root.transform());
    figure->transform().SetLocalPosition(
        Vec3((i % 6 - 2.5f) * 0.42f, kBaseHeight + 0.2f, (i / 6 - 2.f) * 0.42f));
    figure->transform().SetLocalScale(Vec3(0.36f));
    const Vec4 color = CreatureColors()[static_cast<std::size_t>(i) % CreatureColors().size()];
    figure->AddComponent<MeshRenderer>(MeshLibrary::Sphere(), Material::Make(color));
    // Figures are built up front and start hidden; the cage's list holds them in the order of the
    // grid.
    figure->SetActive(false);
    cage->enemeyList.emplace_back(figure);
  }
}

}  // namespace
WR_REGISTER_TEMPLATE("CageEnemy", BuildCage);
}  // namespace wr

// "CageEnemy": the pen of the creature hunt. Its mouth is a trigger margin around the solid
// base, and a caged figure appears on top for every creature brought in.
#include "maps/CageEnemy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"

namespace wr {
namespace {

constexpr float kBase = 3.f;
constexpr float kBaseHeight = 1.2f;
constexpr float kMouth = 5.f;
constexpr int kFigures = 20;

void BuildCage(GameObject& root) {
  root.AddComponent<BoxCollider>(Vec3(kBase, kBaseHeight, kBase))->SetCenter(Vec3(0, kBaseHeight / 2, 0));
  auto* mouth = root.AddComponent<BoxCollider>(Vec3(kMouth, 2.f, kMouth));
  mouth->SetCenter(Vec3(0, 1.f, 0));
  mouth->SetTrigger(true);
  auto* cage = root.AddComponent<CageEnemy>();
  for (int i = 0; i < kFigures; ++i) {
    GameObject* figure = GameObject::Create("Caged_" + std::to_string(i), &root.transform());
    figure->transform().SetLocalPosition(Vec3((i % 5 - 2) * 0.55f, kBaseHeight + 0.3f, (i / 5 - 1.5f) * 0.55f));
    figure->SetActive(false);
    cage->enemeyList.emplace_back(figure);
  }
}

}  // namespace
WR_REGISTER_TEMPLATE("CageEnemy", BuildCage);
}  // namespace wr

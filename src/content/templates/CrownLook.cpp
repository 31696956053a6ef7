/*
 * Assembles a crown from mesh children under the given root and returns it switched off, so the
 * caller decides when it appears. BuildCarriedCrown places the parts, adds the steady sparkle and
 * attaches CrownPop, which replays the pop when the object is enabled. The pop looks for the
 * particle system on its own object, so both components have to sit on the crown itself.
 */
#include "content/templates/CrownLook.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace wr {
namespace crown_look {

constexpr float kHeadTop = 1.95f;
constexpr int kPoints = 5;

// Each time the crown lands on a head it pops up from small and throws a ring of gold.
class CrownPop : public Component {
 protected:
  void OnEnable() override {
    Transform& t = transform();
    // A scale tween left from an earlier landing would keep writing to the same transform, so it
    // goes before the scale restarts at 0.3. OutBack then overshoots 1 briefly before settling
    // there.
    Tweens::Kill(&t);
    t.SetLocalScale(Vec3(0.3f));
    Tweens::Scale(t, 1.f, 0.35f).SetEase(Ease::OutBack);
    if (auto* sparkles = GetComponent<ParticleSystem>()) sparkles->Emit(28);
  }
};

std::shared_ptr<Material> Gold() {
  auto gold = Material::Make(ColorHex(0xFFD23F));
  gold->emission = Vec3(0.35f, 0.25f, 0.02f);
  return gold;
}

void Part(Transform& crown, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> look, Vec3 at,
          Vec3 scale) {
  GameObject* o = GameObject::Create("Mesh", &crown);
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalScale(scale);
  o->AddComponent<MeshRenderer>(std::move(mesh), std::move(look));
}

void Sparkles(GameObject& crown) {
  auto* sparkles = crown.AddComponent<ParticleSystem>();
  sparkles->rate = 10;
  sparkles->radius = 0.3f;
  sparkles->speed = {0.4f, 1.6f};
  sparkles->lifetime = {0.4f, 0.9f};
  sparkles->size = {0.06f, 0.14f};
  sparkles->palette = {ColorHex(0xFFF3A0), ColorHex(0xFFD23F), ColorHex(0xFFFFFF)};
  sparkles->gravityScale = -0.15f;
  sparkles->drag = 1.5f;
}

}  // namespace crown_look

GameObject* BuildCarriedCrown(GameObject& root) {
  using namespace crown_look;
  GameObject* crown = GameObject::Create("Crown", &root.transform());
  crown->transform().SetLocalPosition({0, kHeadTop, 0});
  const auto gold = Gold();
  Part(crown->transform(), MeshLibrary::Cylinder(), gold, {0, 0.06f, 0}, {0.62f, 0.16f, 0.62f});
  for (int i = 0; i < kPoints; ++i) {
    // Five points stand 72 degrees apart: i = 1 gives 72 and i = 4 gives 288. Turning about Y
    // keeps each at height 0.25 and 0.26 from the axis.
    const Quat around = Euler(0, 360.f / kPoints * static_cast<float>(i), 0);
    Part(crown->transform(), MeshLibrary::Cone(), gold, around * Vec3(0, 0.25f, 0.26f),
         {0.16f, 0.26f, 0.16f});
  }
  auto ruby = Material::Make(ColorHex(0xFF2E63));
  ruby->emission = Vec3(0.4f, 0.05f, 0.12f);
  // Set at the band's radius, 0.62 / 2 = 0.31, on the +Z side below point 0.
  Part(crown->transform(), MeshLibrary::Sphere(), ruby, {0, 0.08f, 0.31f}, Vec3(0.14f));
  Sparkles(*crown);
  crown->AddComponent<CrownPop>();
  crown->SetActive(false);
  return crown;
}

}  // namespace wr

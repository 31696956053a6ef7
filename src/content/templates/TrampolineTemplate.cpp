// A bounce pad: a low block with a springy striped top. Landing on it throws a bean some ten
// units up. Static, so it is floor that the navmesh is baked from.
#include "content/scenes/MapKit.h"
#include "maps/TrampolineController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace trampoline_template {

using mapkit::Look;

constexpr float kWidth = 2.2f;
constexpr float kHeight = 0.3f;  // low enough to walk onto

void BuildTrampoline(GameObject& root) {
  root.SetName("Trampoline");
  GameObject* pad = GameObject::Create("Pad", &root.transform());
  pad->transform().SetLocalPosition({0, kHeight / 2, 0});
  pad->AddComponent<BoxCollider>(Vec3(kWidth, kHeight, kWidth));
  pad->AddComponent<TrampolineController>();
  Look(*pad, MeshLibrary::RoundedBox(Vec3(kWidth, kHeight, kWidth), 0.12f),
       Material::Make(ColorHex(0x3FB8AF)), vec3::zero, vec3::one);
  auto spring = Material::Make(ColorHex(0xFFFFFF), Pattern::Stripes, ColorHex(0xFF5CA8), 2);
  spring->emission = Vec3(0.12f, 0.05f, 0.08f);
  Look(*pad, MeshLibrary::Cylinder(), spring, Vec3(0, kHeight / 2, 0),
       Vec3(kWidth * 0.9f, 0.06f, kWidth * 0.9f))
      ->castShadows = false;
}

// Registered from inside this file's namespace, so the registration's name is its own.
WR_REGISTER_TEMPLATE("Trampoline", BuildTrampoline);

}  // namespace trampoline_template

}  // namespace wr

/*
 * Builds two carried props, a pickaxe and a load of gems, as children of the given root. Each
 * starts with Hidden(), which creates and places an inactive holder, and then gets its meshes
 * through Part(). The builder returns the holder, so activating that one object shows the whole
 * prop.
 */
#include "content/templates/MiningLook.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
namespace mining_look {

const Vec4 kAmethyst = ColorHex(0xB388FF);

GameObject* Hidden(GameObject& root, const char* name, Vec3 at) {
  GameObject* o = GameObject::Create(name, &root.transform());
  o->transform().SetLocalPosition(at);
  o->SetActive(false);
  return o;
}

void Part(GameObject& item, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> look, Vec3 at,
          Vec3 scale, Vec3 turn = vec3::zero) {
  GameObject* o = GameObject::Create("Mesh", &item.transform());
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalRotation(Euler(turn));
  o->transform().SetLocalScale(scale);
  o->AddComponent<MeshRenderer>(std::move(mesh), std::move(look));
}

}  // namespace mining_look

GameObject* BuildCarriedPickaxe(GameObject& root) {
  using namespace mining_look;
  GameObject* pick = Hidden(root, "Pickaxe", {0.45f, 0.9f, 0.3f});
  Part(*pick, MeshLibrary::Cylinder(), Material::Make(ColorHex(0xB7793F)), vec3::zero, {0.08f, 0.8f, 0.08f});
  // The head: a curved steel bar across the handle's top, one end sharpened.
  const auto steel = Material::Make(ColorHex(0xC9D3E6));
  // The handle is 0.8 long and centred on the holder, so its top is at 0.4, where the bar sits.
  Part(*pick, MeshLibrary::Box(), steel, {0, 0.4f, 0}, {0.08f, 0.1f, 0.5f});
  // Turned 90 degrees about X, the cone lies along Z and carries on from the bar's end at z =
  // 0.25.
  Part(*pick, MeshLibrary::Cone(), steel, {0, 0.38f, 0.3f}, {0.09f, 0.18f, 0.09f}, {90, 0, 0});
  return pick;
}

GameObject* BuildCarriedGemLoad(GameObject& root) {
  using namespace mining_look;
  GameObject* load = Hidden(root, "GemLoad", {0, 1.3f, -0.5f});
  Part(*load, MeshLibrary::Sphere(), Material::Make(ColorHex(0x8A5A3C)), vec3::zero, {0.8f, 0.72f, 0.55f});
  auto gem = Material::Make(kAmethyst);
  gem->emission = Vec3(0.3f, 0.15f, 0.5f);
  // The x offset also sets the turn, so the gems don't stand in parallel: x = -0.17 gives -34
  // degrees of yaw and -10.2 of roll, 0.18 gives 36 and 10.8, and 0 leaves the last one straight.
  for (Vec3 at : {Vec3(-0.17f, 0.38f, 0), Vec3(0.18f, 0.4f, 0.04f), Vec3(0, 0.5f, -0.08f)})
    Part(*load, MeshLibrary::HexPrism(), gem, at, {0.3f, 0.38f, 0.3f}, {0, at.x * 200, at.x * 60});
  auto* glint = load->AddComponent<ParticleSystem>();
  glint->rate = 6;
  glint->radius = 0.3f;
  glint->speed = {0.3f, 1};
  glint->lifetime = {0.4f, 0.8f};
  glint->size = {0.05f, 0.12f};
  glint->palette = {kAmethyst, ColorHex(0xFFFFFF)};
  glint->gravityScale = -0.1f;
  return load;
}

}  // namespace wr

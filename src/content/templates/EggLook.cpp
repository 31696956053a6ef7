/*
 * Makes the spotted egg's material and shell, and a carried egg that is returned inactive with a
 * light glint around it.
 */
#include "content/templates/EggLook.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace wr {

std::shared_ptr<Material> FreeEggMaterial() {
  // Built on the first call and handed to each caller, so changing its colour or emission would
  // show on all the eggs that wear it.
  static const std::shared_ptr<Material> free =
      Material::Make(ColorHex(0xFFF4DC), Pattern::Dots, ColorHex(0xFF7AA8), 5);
  return free;
}

MeshRenderer* EggShell(GameObject& egg, std::shared_ptr<Material> material) {
  GameObject* shell = GameObject::Create("Shell", &egg.transform());
  shell->transform().SetLocalScale(kEggSize);
  return shell->AddComponent<MeshRenderer>(MeshLibrary::Sphere(), std::move(material));
}

GameObject* BuildCarriedEgg(GameObject& root) {
  GameObject* egg = GameObject::Create("Egg", &root.transform());
  egg->transform().SetLocalPosition({0, 1.35f, 0.5f});
  // A material of its own, not FreeEggMaterial(): the emission set next would otherwise make the
  // free eggs glow too.
  auto shell = Material::Make(ColorHex(0xFFF4DC), Pattern::Dots, ColorHex(0xFF7AA8), 5);
  shell->emission = Vec3(0.15f, 0.12f, 0.08f);
  EggShell(*egg, shell);
  auto* glint = egg->AddComponent<ParticleSystem>();
  glint->rate = 5;
  glint->radius = 0.3f;
  glint->speed = {0.3f, 1};
  glint->lifetime = {0.4f, 0.8f};
  glint->size = {0.05f, 0.12f};
  glint->palette = {ColorHex(0xFFE066), ColorHex(0xFFFFFF)};
  glint->gravityScale = -0.1f;
  egg->SetActive(false);
  return egg;
}

}  // namespace wr

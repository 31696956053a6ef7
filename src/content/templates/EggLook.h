#pragma once
#include <memory>

#include "platform/core/Math.h"

namespace wr {

class GameObject;
class Material;
class MeshRenderer;

// The eggs of the egg map: cream with candy spots while free; in a nest they wear its colour.
inline constexpr Vec3 kEggSize{0.5f, 0.64f, 0.5f};
std::shared_ptr<Material> FreeEggMaterial();
// The egg's drawn shell under `egg`, centred on it.
MeshRenderer* EggShell(GameObject& egg, std::shared_ptr<Material> material);
// The egg a participant carries, hidden until it picks one up: held up high in both hands.
GameObject* BuildCarriedEgg(GameObject& root);

}  // namespace wr

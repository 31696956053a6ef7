// "Egg", the egg of the egg map: a heavy little ball, so bumping into a nest seldom sends its
// eggs rolling, that participants pick up by touching it.
#include "content/templates/EggLook.h"
#include "maps/EggManager.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace egg_template {

constexpr float kEggMass = 4;

void BuildEgg(GameObject& root) {
  root.SetName("Egg");
  root.SetTag(tags::kEgg);
  auto* body = root.AddComponent<Rigidbody>();
  body->SetMass(kEggMass);
  body->SetDrag(2, 2);
  root.AddComponent<SphereCollider>(kEggSize.x / 2);
  auto* egg = root.AddComponent<EggManager>();
  egg->materialDefault = FreeEggMaterial();
  egg->meshRenderer = EggShell(root, egg->materialDefault);
}

}  // namespace egg_template

WR_REGISTER_TEMPLATE("Egg", egg_template::BuildEgg);

}  // namespace wr

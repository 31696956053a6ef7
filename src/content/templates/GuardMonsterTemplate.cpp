// "GuardMonster": the caged guard that, once its gate is down, hunts whoever is nearest
// round its home. Slower than a bean, so it can be outrun.
#include "content/templates/MonsterLook.h"
#include "maps/MonsterController.h"
#include "platform/core/Templates.h"

namespace wr {
namespace guard_monster_template {

constexpr float kGuardSpeed = 2.6f;

void BuildGuardMonster(GameObject& root) {
  root.SetName("GuardMonster");
  GameObject* fist = monster_look::BuildMonster(root, kGuardSpeed);
  root.AddComponent<MonsterController>()->hand = fist;
}

WR_REGISTER_TEMPLATE("GuardMonster", BuildGuardMonster);

}  // namespace guard_monster_template
}  // namespace wr

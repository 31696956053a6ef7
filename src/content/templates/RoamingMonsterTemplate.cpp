// "RoamingMonster": the monster that ambles between the map's way points and chases whoever
// comes near.
#include "content/templates/MonsterLook.h"
#include "maps/MonsterMoveRandom.h"
#include "platform/core/Templates.h"

namespace wr {
namespace roaming_monster_template {

void BuildRoamingMonster(GameObject& root) {
  root.SetName("RoamingMonster");
  GameObject* fist = monster_look::BuildMonster(root, MonsterMoveRandom::kRoamSpeed);
  root.AddComponent<MonsterMoveRandom>()->hand = fist;
}

WR_REGISTER_TEMPLATE("RoamingMonster", BuildRoamingMonster);

}  // namespace roaming_monster_template
}  // namespace wr

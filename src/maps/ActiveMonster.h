#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class MonsterController;

// The gate of the guard monster's cage: the first participant to walk into its zone lowers
// the bars one after another, and when the last is down the guard is let out.
class ActiveMonster : public Component {
 public:
  static constexpr float kBarSeconds = 1;

  bool isActived = false;
  Ref<MonsterController> monsterController;
  std::vector<Ref<GameObject>> gateParts;  // lowered in this order

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wr

#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Player;

// The cage of the creature hunt: a participant that brings a creature scores a point and
// one more caged figure appears.
class CageEnemy : public Component {
 public:
  std::vector<Ref<GameObject>> enemeyList;  // caged figures, hidden until delivered
  int enemyCount = 0;

  void OnCollisionEnter(const Collision& collision) override;
  // The cage's open mouth is a trigger margin, so a carrier that only brushes it delivers.
  void OnTriggerEnter(Collider& other) override;

 private:
  void Deliver(GameObject& body);
};

}  // namespace wr

#pragma once
#include "platform/core/Component.h"

namespace wr {

// The character's respawn point: where it started, then the last "SavePos" zone it crossed.
class SavePosition : public Component {
 public:
  Vec3 savePos{0, 0, 0};

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
  // Back to the stored point, 3 units up so the character drops in.
  void MoveToSavePos();
};

}  // namespace wr

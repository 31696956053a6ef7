#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace wr {

// A group of target points (its children). With isCheckOutTarget the round ends when the
// last one is gone.
class TargetManager : public Component {
 public:
  bool isCheckOutTarget = false;
  int countTarget = 0;
  int idStage = 0;

  void Awake() override;
  void Update(float dt) override;
  GameObject* GetRandomTarget() const;
  // Nearest child point (ties: the earlier child); none when empty.
  GameObject* GetNearestTarget(Vec3 botPos) const;

 private:
  std::vector<GameObject*> Points() const;
};

// The target managers of a map cut into stages, in stage order.
class TargetWithStage : public Component {
 public:
  std::vector<Ref<wr::TargetManager>> TargetManager;
  void Awake() override;
};

// Names the target manager a "StagePosCustom" trigger belongs to.
class CustomStagePos : public Component {
 public:
  Ref<wr::TargetManager> targetManager;
};

// On each bot: the course stage it last entered.
class CheckStage : public Component {
 public:
  int currentStage = 0;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wr

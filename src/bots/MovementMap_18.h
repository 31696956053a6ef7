#pragma once
#include "bots/IBotMovement.h"
#include "platform/core/Object.h"

namespace wr {

class M18_Tower;
class MapManager_18;

// MAP_18, the towers: every so often look round the tower the bot stands on and move to a
// neighbour that is higher by at most 1 (jumping up to it) or, failing that, one of the
// same height. A bot never steps down, so it keeps above the rising syrup while it can.
class MovementMap_18 : public IBotMovement {
 public:
  static constexpr float kJumpPlanSeconds = 3;  // a jump not made by then is made anyway
  static constexpr float kJumpReach = 2;        // how near the higher tower a bot takes off
  static constexpr float kArrival = 1;
  static constexpr float kMaxClimb = 1;
  static constexpr float kLevel = 0.01f;  // heights this close count as the same
  static constexpr float kFeetTolerance = 0.1f;
  static constexpr float kCheckMin = 0.5f, kCheckMax = 1.5f;

  Ref<MapManager_18> mapManager_18;
  Ref<M18_Tower> currentTower;
  bool isJumpNear = false;
  float timeToMove = kJumpPlanSeconds;
  float timeToCheck = 2;

  void Init() override;
  void Movement() override;
  void FindTarget() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

 private:
  void StandOn(const Collision& collision);
  bool IsBelowCurrentTower(Vec3 point) const;
  void FollowJumpPlan(float dt);
  void JumpAndEndPlan();
  void EndJumpPlan();
};

}  // namespace wr

#pragma once
#include "bots/IBotMovement.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace wr {

class MapManager_17;
class M17_FlagManager;
class Player;

// MAP_17, capture the flags: every second look for a rival within range; with the bazooka
// loaded close in, aim and fire, with it empty run away; otherwise stand in the nearest zone
// the team does not hold until the team holds it.
class MovementMap_17 : public IBotMovement {
 public:
  static constexpr float kEnemyRange = 10;
  static constexpr float kFireRange = 5;
  static constexpr float kCheckSeconds = 1;
  static constexpr float kArrival = 0.2f;
  static constexpr float kAimMin = 0.5f, kAimMax = 1;
  static constexpr float kRecoilMin = 0.1f, kRecoilMax = 1;

  Ref<MapManager_17> mapManager_17;
  Ref<M17_FlagManager> currentFlag;
  float delayTimeCheck = kCheckSeconds;
  bool isAnotherTeamAround = false;
  bool isSightseeing = false;  // aiming

  void Init() override;
  void Movement() override;
  void FindTarget() override;

 private:
  bool IsShotReady();
  void CheckEnemy();
  void FightEnemy();
  void AnswerAttacker(Player& attacker);
  void GoToFlag();
  void Disengage();
  void PaintBazooka();
  Routine AimAndFire();
};

}  // namespace wr

#pragma once
#include "bots/MovementMap_12.h"
#include "platform/core/Object.h"

namespace wr {

// MAP_05: the stage race through monster ground. Every 3 s a bot looks for a monster within
// 10; while one is marked it runs away from it, and once none is near it runs the course
// like the candy race.
class MovementMap_5 : public MovementMap_12 {
 public:
  static constexpr float kSearchSeconds = 3;
  static constexpr float kFirstSearchSeconds = 5;
  static constexpr float kSightRadius = 10;
  static constexpr float kFleeStep = 5;  // how far ahead of itself a fleeing bot aims

  float timeBetweenFind = kFirstSearchSeconds;
  Ref<GameObject> monsterTarget;

  void Movement() override;
  // Where a bot at `here` runs to, away from a monster at `monster`.
  static Vec3 FleePoint(Vec3 here, Vec3 monster);

 private:
  void SearchMonster();
};

}  // namespace wr

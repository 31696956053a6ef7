#pragma once
#include <vector>

#include "bots/MovementMap_12.h"
#include "platform/core/Object.h"

namespace wr {

class FakeFlatform;
class LocalSpaceAIpart;
class ManagerModular;

// MAP_03: the stage race with rows of look-alike tiles. A bot learns the solid tiles by
// standing on them; where it knows none it guesses with the rows' own rule (the column of
// the last solid tile it knows, or one to either side), pausing on every tile it reaches.
// Off the rows it runs the course like the candy race.
class MovementMap_3 : public MovementMap_12 {
 public:
  static constexpr float kBaseSpeed = 3.3f;
  static constexpr float kReachedTile = 0.5f;
  // The crossing starts at this stage: the one past the rows.
  static constexpr int kStageAfterRows = 4;

  std::vector<Ref<FakeFlatform>> fakeFlatforms;  // solid tiles this bot has stood on
  float timeToRest = 1;
  bool isRest = false;

  void Init() override;
  void Movement() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  // The tile to make for in row `line`, or none (a guess that is sinking is tried again later).
  FakeFlatform* ChoosePlatform(int line) const;

 private:
  void Cross();
  bool Pausing();  // true while the pause on a reached tile lasts
  void StepOnTileGraph(bool on);

  Ref<ManagerModular> rows_;
  Ref<LocalSpaceAIpart> localSpace_;
};

}  // namespace wr

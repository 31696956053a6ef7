#pragma once
#include "bots/IBotMovement.h"
#include "platform/core/Object.h"

namespace wr {

class SetGemManager;

// MAP_04, the gem mine: dig at the mine until the load is full, carry it home, go back.
// Keeps clear of the map's danger point. Point numbers index the map's item points.
class MovementMap_4 : public IBotMovement {
 public:
  static constexpr int kDanger = 0, kHome = 1, kMine = 2;
  static constexpr int kFirstDigSpot = 12, kLastDigSpot = 19;
  static constexpr float kDangerRadius = 7;
  static constexpr float kDigReach = 2.5f;
  // Paths bend round the pit: each corner is walked, or a bot that cuts it falls in.
  static constexpr float kCornerReach = 0.5f;

  Ref<SetGemManager> gemManager;
  int digSpot = -1;  // the bot's goal: the item point it digs from, -1 for none

  void Init() override;
  void Movement() override;
  void FindTarget() override;

 private:
  const Vec3& Point(int index) const;
};

}  // namespace wr

#pragma once
#include <array>

#include "bots/IBotMovement.h"

namespace wr {

class GameObject;

// MAP_09: keep stepping on fresh hexagon tiles. A bot looks along its facing (then round
// about) for the nearest tile nobody has lit yet, settling for the farthest lit one ahead
// when there is none; every fresh tile it lands on sends it looking again. Smart bots look
// only now and then.
class MovementMap_9 : public IBotMovement {
 public:
  static constexpr float kLookRadius = 1;
  static constexpr float kLookDistance = 10;
  static constexpr float kFirstDelaySeconds = 2;
  static constexpr float kShortestDelay = 0.5f, kLongestDelay = 2;
  // Where a bot looks, in degrees from its facing, in turn: ahead, then round the hexagon.
  static constexpr std::array<float, 6> kLookTurns{0, 60, -60, 120, -120, 180};

  float delayTime = kFirstDelaySeconds;

  void Init() override {}
  void Movement() override;
  void FindTarget() override;

  // The tile a bot at `origin` facing `forward` heads for, or nullptr when none lies ahead.
  static GameObject* ChooseTile(Vec3 origin, Vec3 forward);
};

}  // namespace wr

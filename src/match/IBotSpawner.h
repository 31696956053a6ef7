#pragma once
#include "platform/core/Math.h"

namespace wr {

// What the match needs from the bot spawner at "/BOTList": the player's start point and
// the bots themselves (which append to GameManager::playerList).
class IBotSpawner {
 public:
  virtual ~IBotSpawner() = default;
  virtual Vec3 PlayerSpawnPoint() const = 0;
  // Online: where peer slot `slot` starts (point 0 when the map has fewer points).
  virtual Vec3 OnlineSpawnPoint(int slot, bool isEggMap) const = 0;
  virtual void InitBot() = 0;
};

}  // namespace wr

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "match/IBotSpawner.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class BotController;
struct PlayerInfo;

// The bots' starting points, in slot order; team maps seat each team on its own side.
struct SpawnPosition {
  std::vector<Ref<GameObject>> spawnPos;
  std::vector<Ref<GameObject>> team_1_pos;
  std::vector<Ref<GameObject>> team_2_pos;
};

// The human players' starting points (offline only point 0 is used).
struct PlayerSpawnPos {
  std::vector<Ref<GameObject>> spawnPoss;
  std::vector<Ref<GameObject>> spawnSpecialForMapEggs;
};

// At "/BOTList": creates the match's bots, gives them names, skins and personalities, seats
// them (by team on team maps) and starts their controllers.
class BotSpawnController : public Component, public IBotSpawner {
 public:
  std::string botTemplate = "BotTemplate";
  SpawnPosition spawnPosition;
  PlayerSpawnPos playerSpawnPos;

  Vec3 PlayerSpawnPoint() const override;
  Vec3 OnlineSpawnPoint(int slot, bool isEggMap) const override;
  void InitBot() override;
  // The league rows this match's bots stand for.
  std::vector<int> GetRandomIdBot() const;

 private:
  using Identify = std::function<void(PlayerInfo&)>;  // fills in name, skin and league row
  BotController* SpawnSlot(int slot, int botCount, int matchDraw, const Identify& identify);
  void SeatOnTeam(BotController& bot, int slot, int botCount);
};

}  // namespace wr

#pragma once
#include <cstdint>
#include <functional>

#include "frontend/WaitingRoom.h"
#include "online/PvpManager.h"
#include "services/SharedManagers.h"

namespace wr {

class DebugManager;

// The one object that lives for the whole process: it holds the shared managers (components
// on its own object) and the values that must survive scene loads. A second copy, made when
// the home scene loads again, removes itself.
class StageManager : public SharedManagers {
 public:
  static inline StageManager* Instance = nullptr;

  Ref<DebugManager> debugManager;
  PvpManager pvpManager;  // the PvP run, kept across scene loads
  bool isInitAds = false;
  std::int32_t oldMapSellected = 0;  // map selection opens on the map joined last
  // Quest counters of the round in progress, saved by the end-of-round quest display.
  std::int32_t dailyNumberOfMatchesWon = 0;
  std::int32_t dailyNumberOfPunch = 0;
  std::int32_t dailyNumberOfMatches = 0;
  std::int32_t dailyNumberOfPvp = 0;
  bool isPlayAGame = false;
  bool isPCGame = true;
  std::int32_t sceneStart = 1;  // scene of a new player's first round; remote "StartScene"

  // The online session and PvP run as the waiting screen sees them (filled by those layers).
  WaitingRoom waitingRoom;

  // The steps of InitGame, in order; set by the home scene's screens as they are built.
  std::function<void()> initViewManager;
  std::function<void()> initSkinShop;
  std::function<void()> initStageUI;
  std::function<void()> initPetShop;

  // Reads the save (installing it or creating it with a seeded league), then InitGame.
  Routine Init();
  // Builds the home screen from the live save: preview, skin shop, home screen, pet shop.
  void InitGame();
  // Fresh league on the live tree: rows numbered, rivals named at random with 0-198 crowns,
  // the player's row "Player" + four digits with none; then writes and starts the front end.
  void InitDataLeaderboard();

  void AddQuestPlayMatch(std::int32_t value) { dailyNumberOfMatches += value; }
  void AddQuestWonMatch(std::int32_t value) { dailyNumberOfMatchesWon += value; }
  void AddQuestPunch(std::int32_t value) { dailyNumberOfPunch += value; }
  void AddQuestPvp(std::int32_t value) { dailyNumberOfPvp += value; }
  void ResetCacheQuest();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ApplySavedGraphics();
  void FindManagers();
  void WireManagers();
  void WirePvp();
  void UseDataDirectory();
};

}  // namespace wr

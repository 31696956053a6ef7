#pragma once
#include <vector>

#include "match/MapID.h"
#include "match/MapMechanism.h"
#include "match/MapRules.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Player;
class IBotSpawner;
class IHoldEggList;
class TargetManager;
class TargetWithStage;
class WinLandController;
class OnHitFinish;
class PlanceManager;
class NoteListOnMap;
class UIManager;
class TimeRoundManager;
class PlayerLeft;
class MatchNetwork;

// The per-match singleton of a map scene: finds the scene's managers, applies the map's
// rule, creates the player and the bots, and turns the end of a round into the results.
class GameManager : public Component {
 public:
  struct Target {
    Ref<TargetManager> targetManager;
    Ref<TargetWithStage> targetWithStage;
  };

  static GameManager* Instance;

  MapID mapID = MapID::MAP_01;
  MapMechanism mapMechanism;
  WinRule winRule = WinRule::None;  // also handed to the results controller
  Ref<Player> player;
  IBotSpawner* botSpawnController = nullptr;
  Target target;
  Ref<WinLandController> winLandController;
  Ref<OnHitFinish> onHitFinish;
  Ref<PlanceManager> planceManager;
  std::vector<Vec3> itemPosList;
  bool isGameStart = false;
  std::vector<Ref<Player>> playerList;
  Ref<NoteListOnMap> noteListOnMap;
  Ref<UIManager> uiManager;
  IHoldEggList* holdEggList = nullptr;  // the egg map's nests, a scene value
  Ref<Player> playerKeepCrown;
  bool isEndGame = false;
  // When the round ran (game time and frame counter), for the round report.
  double roundStartTime = 0, roundEndTime = 0;
  long long roundStartFrame = 0, roundEndFrame = 0;
  Vec4 team_0_Color{0.2f, 0.55f, 1.f, 1.f};
  Vec4 team_1_Color{1.f, 0.3f, 0.3f, 1.f};

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Init();
  void InitCanvas();
  void SetMechanismGamePlay();
  // Ends the round; only the first request of a round counts.
  void OnRoundOver(bool isEliminated);
  int GetQuantilyPlayerAvailable() const;
  void FindPlayerKeepCrow();
  void SetRandomCrown();
  // The end of the count-down: from here participants walk and clocks run.
  void StartRound();
  // Online: every peer has loaded the scene; the round opens here as offline set-up does.
  void ActiveNetwork();

  TimeRoundManager* timeRoundManager() const;
  PlayerLeft* playerLeft() const;
  bool isKeepItemMap() const;

 private:
  void InitOffline();
  void InitOnline(MatchNetwork& online);
  void OpenRound();
  void HoldPlayerStill();
};

}  // namespace wr

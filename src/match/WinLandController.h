#pragma once
#include <functional>
#include <optional>
#include <string>

#include "match/MapRules.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace wr {

class Animator;
class Player;

// The result stage, hidden until the round ends: decides whether the player won by the
// map's rule, shows the winner (who gains a league crown) and commits the round's quests.
class WinLandController : public Component {
 public:
  struct PlayerView {
    Ref<GameObject> figure;  // the result character
    Ref<Text> namePlayer;
    int skinId = 0;
    std::function<void(int skinId)> showSkin;  // dresses the figure
    Ref<Animator> animator;
    Ref<GameObject> crown;
  };

  bool isBestScorePlayer = false;
  bool isFastestPlayer = false;
  bool isFinalPlayer = false;
  bool isKeepItemPlayer = false;
  bool isPlayerWin = false;
  bool isGetGem = false;
  PlayerView playerView;
  Ref<GameObject> cameraResuft;
  Ref<GameObject> fxTicket;
  Ref<GameObject> fxConfetti;
  bool isShown = false;
  std::string winnerName;  // empty when the rule crowned nobody

  void SetWinRule(WinRule rule);
  // The round is over: decide, show and report the result (once).
  void Show(bool roundEliminated);
  void CheckPlayerWin(bool roundEliminated);
  void OnWin();
  void OnLose();

  // The winner displays; each adds a crown to the winner's league row.
  void SetBestScorePlayer();
  void SetFastestPlayer();
  void SetFinalPlayer();
  void SetKeepItemPlayer();
  // Online, the one left standing leaves the room once its own round is won, which may be
  // before this peer shows the result: it stays the winner this peer names.
  void KeepFinalPlayer(const Player& winner);

 private:
  struct KeptWinner {
    std::string name;
    int skinId = 0, idDatabase = 0;
    bool isPlayer = false;
  };
  void ShowFigure(const std::string& name, int skinId, Vec4 nameColor);
  void ShowWinner(const std::string& name, int skinId, int idDatabase, bool isLocalPlayer);
  void ShowWinnerByRule();
  // The player's place, counted down from the back of the field: first for a win, the
  // board's rank on score maps; maps that rank nobody else show none.
  void ShowPlacing();
  void Publish(bool roundEliminated) const;

  bool isRoundEliminated_ = false;  // the round ended with the local player out
  std::optional<KeptWinner> keptFinal_;
};

}  // namespace wr

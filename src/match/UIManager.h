#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"

namespace wr {

class WinLoseBanner;
class CountDownManager;
class RoundOpening;
class ScoreShowManager;
class TimeRoundManager;
class PlayerLeft;
class RoundOverManager;
class RoundQuestDisplay;
class TeamScoreUI;
class QuitPopup;
class FixedTouchField;
class AbilityButton;
class Text;

// The in-match canvas at "/Canvas": holds every screen piece of a match and hands them out.
class UIManager : public Component {
 public:
  Ref<GameObject> displayButton;  // the in-match controls, hidden at the round-over
  Ref<WinLoseBanner> winnerBanner;
  Ref<Button> jumpBtn;
  Ref<GameObject> mineButton;
  Ref<GameObject> gemProcess;
  Ref<FixedTouchField> fixedTouchField;
  Ref<Joystick> fixedJoystick;
  Ref<CountDownManager> countDownManager;
  Ref<RoundOpening> tutorialManager;  // the help pages before the count-down
  Ref<ScoreShowManager> scoreShowManager;
  Ref<TimeRoundManager> timeRoundManager;
  Ref<PlayerLeft> playerLeft;
  Ref<RoundOverManager> roundOverManager;
  Ref<GameObject> gameTitle;
  Ref<AbilityButton> hitButton;
  Ref<AbilityButton> shootButton;
  Ref<AbilityButton> bombButton;
  Ref<RoundQuestDisplay> questShowEndGame;
  Ref<Text> placingText;  // the player's place on the result stage ("#3"), hidden until then
  Ref<TeamScoreUI> teamScoreUI;
  Ref<QuitPopup> quitPopup;

  // Wires the controls to the local player and shows only what this map uses.
  void InitUI();
  void OnJumpClick();
  // The on-screen stick's pull, (0, 0) without one.
  Vec2 joystickAxes() const;
};

}  // namespace wr

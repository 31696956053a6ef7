#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace wr {

class Button;
class PopupPvpWarning;
class TutorialHand;

// The home screen's PvP entry: spends one gold ticket and starts a run a second later, or
// offers the free-play ad when no ticket is left. At tutorial step 12 it ends the first-run
// sequence.
class PvpButton : public Component {
 public:
  Ref<Button> btn;
  Ref<TutorialHand> tutorialHand;
  Ref<GameObject> fxMinus;  // the ticket-spent effect
  Ref<PopupPvpWarning> popupPvpWarning;
  Ref<Text> ticketCount;  // the tickets left, on the button

  void OnClick();
  void OnShowHand();
  void OnDisableHand();
  void RefreshTickets();

 protected:
  void Start() override;

 private:
  static void FinishTutorial();
  Routine StartRun();
  bool isStarting_ = false;  // a ticket is spent and the run is a second away
};

}  // namespace wr

/*
 * Builds the PvP entry of the home screen: a button with a ticket badge, and the popup that warns
 * of a missing ticket. Build creates both, links the popup to the button and both to the
 * StageUIManager, then installs the callbacks that reveal the button. The button sits in a holder
 * that starts hidden, and it is the holder that those callbacks activate.
 */
#include "content/ui/PvpEntryLayout.h"

#include "content/ui/HomeWidgets.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "frontend/PopupPvpWarning.h"
#include "frontend/PvpButton.h"
#include "frontend/StageTutorial.h"
#include "frontend/StageUIManager.h"
#include "frontend/TutorialHand.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace wr::PvpEntryLayout {
namespace {
using namespace UiStyle;
using namespace UiFactory;
using namespace HomeWidgets;

constexpr Vec2 kPvpButtonSize{560, 180};

PopupPvpWarning* WarningPopup(RectTransform* popups) {
  Popup popup = MakePopup("PopupPvpWarning", popups, "NO GOLD TICKET", {980, 620});
  RectTransform* panel = &popup.panel->rect();
  IconImage(panel, Icon::kTicket, {0, 110}, 130, kOrange);
  Caption(panel, "Every PvP run costs a gold ticket.\nWatch an ad to play this one for free!", {0, -20},
          {900, 160}, 44);
  auto* warning = popup.root->gameObject().AddComponent<PopupPvpWarning>();
  warning->freePlayBtn =
      BigButton("FreePlay", panel, "FREE PLAY", {0, -200}, kGreen, {520, 140}, Icon::kPlay);
  warning->closeBtn = popup.close;
  return warning;
}

// "-1" and a ticket rising from the button when one is spent.
GameObject* TicketSpent(RectTransform* button) {
  // The button is 180 high, so its top edge is at 90; the effect's lower edge, 150 - 55 = 95,
  // starts just above it.
  RectTransform* fx = Rect("FxMinus", button, {0, 150}, {260, 110});
  IconImage(fx, Icon::kTicket, {-55, 0}, 80, kOrange);
  Caption(fx, "-1", {55, 0}, {120, 100}, 72, kWhite);
  fx->gameObject().SetActive(false);
  return &fx->gameObject();
}

PvpButton* EntryButton(RectTransform* root) {
  RectTransform* holder = Pinned("PvpHolder", root, {1, 0}, {-60, 300}, kPvpButtonSize);
  UnderTheScreens(*holder, *root);
  Button* face = BigButton("PvpButton", holder, "PVP", {0, 0}, kPurple, kPvpButtonSize, Icon::kTrophy);
  auto* rect = face->gameObject().GetComponent<RectTransform>();
  auto* pvp = face->gameObject().AddComponent<PvpButton>();
  pvp->btn = face;
  // The tickets left, as a badge on the top corner.
  Image* badge = Shape(rect, "TicketBadge", {200, 90}, {200, 76}, ShapeKind::RoundedRect, kInk);
  IconImage(&badge->rect(), Icon::kTicket, {-50, 0}, 50, kOrange);
  pvp->ticketCount = Caption(&badge->rect(), "x0", {30, 0}, {110, 66}, 44);
  pvp->fxMinus = TicketSpent(rect);
  // The button's left edge is at -280, so the hand stands 190 outside it and points right, towards
  // the button.
  pvp->tutorialHand = Hint(rect, {-470, 0}, Glyph::kHandRight, -150);
  // Hides the holder and leaves the button's own flag on, so activating the parent is enough to
  // show the button with its badge.
  holder->gameObject().SetActive(false);
  return pvp;
}
}  // namespace

void Build(StageUIManager& home, RectTransform* root, RectTransform* popups) {
  PvpButton* pvp = EntryButton(root);
  pvp->popupPvpWarning = WarningPopup(popups);
  home.pvpButton = pvp;
  home.popupPvpWarning = pvp->popupPvpWarning;
  // The callbacks run after Build has returned, so they hold this Ref by value and do nothing when
  // it is empty.
  Ref<PvpButton> button = pvp;
  auto show = [button] {
    if (button) button->transform().parent()->gameObject().SetActive(true);
  };
  home.screens.showPvpButton = show;
  // The tutorial must already be set on `home` when Build runs; without it the hint callback is
  // not installed.
  if (StageTutorial* tutorial = home.stageTutorial.get())
    tutorial->pvpButtonHint = [button, show] {
      // The hand is inside the hidden holder, so the holder has to be shown first or the hand
      // would stay invisible. Calling it again on a visible button does no harm.
      show();
      if (button) button->OnShowHand();
    };
}

}  // namespace wr::PvpEntryLayout

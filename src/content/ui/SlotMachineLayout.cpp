/*
 * Builds the slot machine board and hands the game controller the pointers it plays with.
 * BuildGame forwards to BuildSlotMachine, which makes the board, attaches the controller to a root
 * on it, and then lets Cabinet and Lever add their widgets and store them in that controller. The
 * controller therefore has to exist before either helper runs. The symbol list is the shared data:
 * the game receives it as its slot types and the cabinet prints its payout row from it.
 */
#include "content/ui/SlotMachineLayout.h"

#include <string>

#include "content/ui/MinigameKit.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "minigames/SlotMachine/Column.h"
#include "minigames/SlotMachine/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Mask.h"
#include "services/AudioObjectPlayer.h"

namespace wr {
namespace slot_machine_layout {
using namespace UiStyle;
using namespace UiFactory;
using namespace MinigameKit;
using SlotMachine::Column;
using SlotMachine::MultiDimensionalArray;
using SlotMachine::RewardEnum;

// Taken from Column so that the drawn cells and the column's own row height cannot drift apart.
constexpr float kCell = Column::kRowHeight;
constexpr float kReelWidth = 210;
// Centre of the cabinet on the board. The lever is placed relative to it, so changing this value
// moves both together.
constexpr float kMachineX = -260;

// Each call builds a fresh list. The game and the payout row both read it from here, so a prize
// changed here changes in both. The number of entries matters too: Reel makes four cells and the
// payout row is spaced for four.
std::vector<MultiDimensionalArray> Symbols() {
  return {{RewardEnum::Gold, 150, 45, CoinIcon()},
          {RewardEnum::Gem, 5, 75, GemIcon()},
          {RewardEnum::Ticket, 1, 90, TicketIcon()},
          {RewardEnum::Energy, 1, 100, EnergyIcon()}};
}

// A reel in its masked window: the strip with a cell per symbol and a copy of the first and
// last symbol beyond the ends, so the wrap never shows a gap.
Column* Reel(RectTransform* window, float x, int minSteps, int maxSteps) {
  // The face is as tall as three cells and the strip starts centred in it, so one cell shows in
  // the middle and one on each side. The face hangs under the masked window, which clips the cells
  // outside those three.
  Image* slotFace = Shape(window, "Reel", {x, 0}, {kReelWidth, kCell * 3}, ShapeKind::RoundedRect, kPanel);
  slotFace->cornerRadius = 20;
  slotFace->gradient = true;
  slotFace->gradientBottom = Rgb255(225, 215, 235);
  RectTransform* strip = Rect("Strip", &slotFace->rect(), {0, 0}, {kReelWidth, kCell});
  auto* column = strip->gameObject().AddComponent<Column>();
  column->minShiftCount = minSteps;
  column->stopSound = Sound(window, "tick");
  column->maxShiftCount = maxSteps;
  // Cell 0 sits at the strip's origin and the others stack upwards, at 0, 1, 2 and 3 times kCell.
  // The order in rowImages is thus the order from bottom to top.
  for (int cell = 0; cell < 4; ++cell)
    column->rowImages.emplace_back(
        IconImage(strip, Icon::kStar, {0, kCell * static_cast<float>(cell)}, 110, kGold));
  // With the strip moved down three cells, cell 3 is in the middle and this copy at 4 * kCell
  // fills the place above it. With the strip at its origin, wrapBelow at -kCell fills the place
  // under cell 0.
  column->wrapAbove = IconImage(strip, Icon::kStar, {0, kCell * 4}, 110, kGold);
  column->wrapBelow = IconImage(strip, Icon::kStar, {0, -kCell}, 110, kGold);
  return column;
}

void Cabinet(RectTransform* b, SlotMachine::GameController* game) {
  Image* cabinet =
      Shape(b, "Cabinet", {kMachineX, -40}, {820, 700}, ShapeKind::RoundedRect, Rgb255(232, 50, 46));
  cabinet->cornerRadius = 60;
  cabinet->gradient = true;
  cabinet->gradientBottom = Rgb255(150, 20, 40);
  cabinet->outlineWidth = 8;
  cabinet->outlineColor = kInk;
  cabinet->shadow = true;
  cabinet->shadowOffset = {0, -18};
  RectTransform* c = &cabinet->rect();
  // The frame is 20 units wider and 40 taller than the reel window centred in it, which leaves a
  // gold rim of 10 at the sides and 20 at the top and bottom.
  Image* frame = Shape(c, "Window", {0, 70}, {720, kCell * 3 + 40}, ShapeKind::RoundedRect, kGold);
  frame->cornerRadius = 30;
  frame->outlineWidth = 6;
  frame->outlineColor = kInk;
  RectTransform* window = Rect("Reels", &frame->rect(), {0, 0}, {700, kCell * 3});
  window->gameObject().AddComponent<Mask>();
  // Minimum and maximum shift counts per reel, from left to right. The ranges must not overlap:
  // the first ends at 24 and the second starts at 26, the second ends at 34 and the third starts
  // at 36, so a later reel has at least two more shifts to make.
  const int steps[3][2] = {{16, 24}, {26, 34}, {36, 44}};  // the reels stop one after another
  // Reel centres fall at -230, 0 and 230. Three reels of 210 with gaps of 20 take 670 of the
  // window's 700 units, and rows receives them from left to right.
  for (int i = 0; i < 3; ++i)
    game->rows.emplace_back(
        Reel(window, (static_cast<float>(i) - 1) * (kReelWidth + 20), steps[i][0], steps[i][1]));
  // Parented to the frame and not to the masked window, so the line keeps its full 720 width, 10
  // units past the window on each side. At y 0 it crosses the middle cell of each reel.
  Image* payline =
      Shape(&frame->rect(), "Payline", {0, 0}, {720, 8}, ShapeKind::Rect, WithAlpha(kPink, 0.8f));
  payline->raycastTarget = false;
  // The payout table: three of a symbol pay its prize.
  const std::vector<MultiDimensionalArray> table = Symbols();
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Four entries 180 apart are centred on the cabinet: -270, -90, 90 and 270. A fifth would land
    // at 450, outside the cabinet's half width of 410.
    float x = -270.f + 180.f * static_cast<float>(i);
    Glyph(c, {x - 40, -290}, 60, table[i].slotIcon);
    Label(Rect("Pays", c, {x + 30, -290}, {110, 60}), std::to_string(table[i].rewardValue), 44);
  }
  Label(Rect("PayTitle", c, {0, -232}, {400, 50}), "3 IN A ROW PAYS", 36, kGold);
}

void Lever(RectTransform* b, SlotMachine::GameController* game) {
  // The cabinet's right edge is at kMachineX + 410, so the pivot stands 40 units beyond it. Arm
  // and knob are children of the pivot and follow whatever is done to it.
  RectTransform* pivot = Rect("Lever", b, {kMachineX + 450, 40}, {40, 40});
  // The arm is 220 long and centred 110 above the pivot, which puts its lower end exactly on the
  // pivot point. Change the length and the offset together, or the lever will turn about the wrong
  // spot.
  Image* arm = Shape(pivot, "Arm", {0, 110}, {26, 220}, ShapeKind::RoundedRect, Rgb255(200, 200, 215));
  arm->cornerRadius = 13;
  arm->outlineWidth = 4;
  arm->outlineColor = kInk;
  arm->raycastTarget = false;
  Button* knob = RoundButton("Knob", pivot, 0, {0, 230}, 110, kGold);
  // The game gets two separate handles: the knob is the button to press, and the pivot object is
  // the part that moves.
  game->pullHandle = knob;
  game->pullLever = &pivot->gameObject();
  // The base belongs to the board and not to the pivot, so it stays still while the lever moves.
  Shape(b, "LeverBase", {kMachineX + 450, 40}, {80, 80}, ShapeKind::Ellipse, kInk);
}

GameObject* BuildSlotMachine(RectTransform* slot, MinigameRewardPopup* closing) {
  RectTransform* b = Board(slot, "SLOT MACHINE", Rgb255(120, 40, 150), Rgb255(50, 16, 80));
  RectTransform* root = GameRoot(b, "SlotMachine");
  auto* game = root->gameObject().AddComponent<SlotMachine::GameController>();
  game->SlotTypes = Symbols();
  Cabinet(b, game);
  Lever(b, game);
  Counters(b, game->totals, {560, 230}, EnergyIcon());
  game->pullButton = BigButton("Pull", b, "PULL!", {560, -290}, kGreen, {360, 160}, kBolt);
  game->confetiEffect = Confetti(b);
  game->leverSound = Sound(b, "push", 0.7f);
  // The prize popup is built under the slot itself, next to the board's content, and its three
  // parts are handed to the game one by one.
  PrizePopup prize = SinglePrizePopup(slot);
  game->popupPanel = prize.popup;
  game->rewardImagePopup = prize.icon;
  game->rewardTextPopup = prize.amount;
  game->minigameRewardPopup = closing;
  // The result is the slot object that was passed in, now filled, and not a new object.
  return &slot->gameObject();
}
}  // namespace slot_machine_layout

namespace SlotMachineLayout {
GameObject* BuildGame(RectTransform* slot, MinigameRewardPopup* closing) {
  return slot_machine_layout::BuildSlotMachine(slot, closing);
}
}  // namespace SlotMachineLayout
}  // namespace wr

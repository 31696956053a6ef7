/*
 * Lays out a prize wheel minigame inside a given slot: veil, board, rim, pins, stopper, counters,
 * spin button and prize popup. BuildFortuneWheel puts the game controller on a child of the slot
 * and fills its fields with the widgets as it creates them, so the controller has no need to look
 * them up. Sector objects are not created there: Sectors supplies their data, and
 * BuildPieceOfRadius draws one sector, either at the standard radius through the registered
 * template or at a caller's radius through BuildPiece. Sector count, wedge angle and pin spacing
 * depend on each other and have to change together.
 */
#include "content/ui/FortuneWheelLayout.h"

#include <string>

#include "content/ui/MinigameKit.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "minigames/FortuneWheel/GameController.h"
#include "minigames/FortuneWheel/PieceObject.h"
#include "minigames/FortuneWheel/Stopper.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"

namespace wr {
namespace fortune_wheel_layout {
using namespace UiStyle;
using namespace UiFactory;
using namespace MinigameKit;
using FortuneWheel::PieceFeatures;
using FortuneWheel::RewardEnum;

constexpr float kFortuneWheelRadius = 330;
constexpr float kFortuneWheelVeilOverscan = 400;
// A sector: a wedge centred on the left of the wheel (the controller turns each into place),
// with its prize icon and amount; the knife hit builds its smaller wheel from the same sectors.
void BuildPieceOfRadius(GameObject& root, float radius) {
  auto* r = root.AddComponent<RectTransform>();
  r->SetSizeDelta(Vec2{radius * 2});
  auto* piece = root.AddComponent<FortuneWheel::PieceObject>();
  Image* wedge = Shape(r, "Background", {0, 0}, Vec2{radius * 2}, ShapeKind::Ellipse, kWhite);
  // A fill of 0.125 is 45 degrees, one of eight equal sectors. The 22.5 in the turn is half of
  // that, which puts the middle of the wedge, not its edge, on the axis.
  wedge->fillMethod = FillMethod::Radial;
  wedge->fillAmount = 0.125f;
  wedge->transform().SetLocalEulerAngles({0, 0, 90 + 22.5f});
  // The face shares the wedge's fill and turn but is 70 smaller across, so a 35-wide band of the
  // background colour shows along the rim. At radius 330 that is 590 inside 660.
  Image* face = Shape(r, "Face", {0, 0}, Vec2{radius * 2 - 70}, ShapeKind::Ellipse, kWhite);
  face->fillMethod = FillMethod::Radial;
  face->fillAmount = 0.125f;
  face->transform().SetLocalEulerAngles({0, 0, 90 + 22.5f});
  piece->backgroundImage = wedge;
  piece->backgroundFace = face;
  // The quarter turn points the prize's own up at the rim, so the icon lies further out than the
  // amount and both read upright once the sector stands at the top, by the stopper.
  RectTransform* prize = Rect("Prize", r, {-radius * 0.62f, 0}, {150, 170});
  prize->transform().SetLocalEulerAngles({0, 0, 90});
  piece->rewardIcon = Glyph(prize, {0, 30}, 90, CoinIcon());
  piece->rewardAmount = Label(Rect("Amount", prize, {0, -50}, {150, 70}), "0", 56);
}
// A template builder receives only the root object, so this wrapper supplies the radius, the same
// one that sizes the wheel's rect.
void BuildFortuneWheelPiece(GameObject& root) { BuildPieceOfRadius(root, kFortuneWheelRadius); }
WR_REGISTER_TEMPLATE("FortuneWheelPiece", BuildFortuneWheelPiece);

std::vector<PieceFeatures> Sectors() {
  const Vec4 colors[] = {
      kPink, kBlue, kGold, kGreen, kOrange, kPurple, Rgb255(232, 50, 46), Rgb255(37, 198, 181)};
  struct Prize {
    RewardEnum category;
    RewardIcon icon;
    int amount;
    // The values climb in table order from 25 to 100. Read as running totals they give the first
    // sector 25 and the second 15, so changing a row or the order affects its neighbours too.
    int chance;
  };
  // Sector 6 is the jackpot the header shows on the first spin.
  const Prize prizes[] = {{RewardEnum::Gold, CoinIcon(), 50, 25},  {RewardEnum::Gem, GemIcon(), 1, 40},
                          {RewardEnum::Gold, CoinIcon(), 100, 60}, {RewardEnum::Ticket, TicketIcon(), 1, 70},
                          {RewardEnum::Gold, CoinIcon(), 200, 80}, {RewardEnum::Energy, EnergyIcon(), 1, 92},
                          {RewardEnum::Gem, GemIcon(), 5, 95},     {RewardEnum::Gold, CoinIcon(), 150, 100}};
  std::vector<PieceFeatures> sectors;
  // The bound has to match both arrays, since colours and prizes are paired by index. Sector 6,
  // counted from zero, is the 5 gems on red.
  for (int i = 0; i < 8; ++i)
    sectors.push_back({prizes[i].category, Darker(colors[i], 0.1f), Lighter(colors[i], 0.2f), prizes[i].icon,
                       prizes[i].amount, prizes[i].chance});
  return sectors;
}

GameObject* BuildFortuneWheel(RectTransform* slot, MinigameRewardPopup* closing) {
  // The game hides its parent when the last spin is booked: that must be the whole slot, veil
  // included, or the home screen stays dimmed and deaf behind an empty veil.
  RectTransform* gameRoot = RectTransform::Create("FortuneWheel", slot);
  gameRoot->Stretch();
  RectTransform* veil = RectTransform::Create("Veil", gameRoot);
  veil->Stretch(-kFortuneWheelVeilOverscan);  // still covers the screen while the slot's pop shrinks it
  veil->gameObject().AddComponent<Image>()->color = kVeil;
  Image* board = Panel("Board", gameRoot, {0, -70}, {1500, 900});
  board->color = Rgb255(70, 46, 140);
  board->gradientBottom = Rgb255(40, 26, 90);
  RectTransform* b = &board->rect();
  Label(Rect("Title", b, {0, 390}, {900, 110}), "FORTUNE WHEEL", 80, kGold);
  // The first spin's header shows the jackpot.
  RectTransform* header = Rect("Header", b, {-580, 250}, {300, 120});
  auto* game = gameRoot->gameObject().AddComponent<FortuneWheel::GameController>();
  game->rewardImageHeader = IconImage(header, Icon::kGem, {-60, -10}, 80, kPink);
  game->rewardTextHeader = Label(Rect("Amount", header, {50, -10}, {140, 90}), "", 64);
  // As a child of the amount text, this caption is hidden and shown together with it.
  Label(Rect("Jackpot", &game->rewardTextHeader->rect(), {-50, 80}, {300, 60}), "JACKPOT", 40, kWhite);
  game->rewardImageHeader->gameObject().SetActive(false);
  game->rewardTextHeader->gameObject().SetActive(false);

  Image* rim =
      Shape(b, "Rim", {-60, -40}, Vec2{kFortuneWheelRadius * 2 + 70}, ShapeKind::Ellipse, Lighter(kGold));
  rim->gradient = true;
  rim->gradientBottom = kOrange;
  rim->outlineWidth = 8;
  rim->outlineColor = kInk;
  rim->shadow = true;
  rim->shadowOffset = {0, -20};
  // The wheel is a separate rect inside the rim, so it can turn while the rim's gradient and
  // shadow stay put.
  RectTransform* wheel = Rect("Wheel", &rim->rect(), {0, 0}, Vec2{kFortuneWheelRadius * 2});
  game->wheelParent = &wheel->gameObject();
  // Pins sit on the seams between sectors: 202.5 degrees for k = 0, then 247.5, and so on. They
  // are children of the wheel and turn with it, and the tag tells them apart from its other
  // children.
  for (int k = 0; k < 8; ++k) {
    float rad = glm::radians(180 + 22.5f + 45.f * static_cast<float>(k));
    Image* pin = Shape(wheel, "PinPoint",
                       {std::cos(rad) * (kFortuneWheelRadius + 6), std::sin(rad) * (kFortuneWheelRadius + 6)},
                       {30, 30}, ShapeKind::Ellipse, kWhite);
    pin->outlineWidth = 4;
    pin->outlineColor = kInk;
    pin->gameObject().SetTag("PinPoint");
  }
  // Parented to the rim after the wheel, the hub covers the wheel's centre and does not turn with
  // it.
  Image* hub = Shape(&rim->rect(), "Hub", {0, 0}, {150, 150}, ShapeKind::Ellipse, kGold);
  hub->gradient = true;
  hub->gradientBottom = kOrange;
  hub->outlineWidth = 6;
  hub->outlineColor = kInk;
  hub->icon = Icon::kStar;
  hub->iconScale = 0.6f;
  RectTransform* stopperRect = Rect("Stopper", b, {-60, -40 + kFortuneWheelRadius + 40}, {130, 130});
  // A pivot at 0.8 of the height lets the arrow swing about a point near its top.
  stopperRect->SetPivot({0.5f, 0.8f});
  Image* arrow = stopperRect->gameObject().AddComponent<Image>();
  arrow->icon = kCaretDown;
  arrow->iconOnly = true;
  arrow->iconScale = 1.5f;
  arrow->color = Rgb255(232, 50, 46);
  arrow->raycastTarget = false;
  auto* stopper = stopperRect->gameObject().AddComponent<FortuneWheel::Stopper>();
  stopper->wheel = &wheel->gameObject();

  game->totalGoldText = Counter(b, {560, 230}, CoinIcon());
  game->totalGemText = Counter(b, {560, 115}, GemIcon());
  game->totalTicketText = Counter(b, {560, 0}, TicketIcon());
  game->totalEnergyText = Counter(b, {560, -115}, EnergyIcon());
  game->turnButton = BigButton("Spin", b, "SPIN!", {560, -290}, kGreen, {360, 160}, kBolt);
  game->minusFx = MinusFx(b, {680, -190});
  game->confetiEffect = Confetti(b);
  game->PiecesOfWheel = Sectors();
  // The popup goes into the slot beside the game's root, so it too disappears when the slot is
  // hidden.
  PrizePopup prize = SinglePrizePopup(slot);
  game->popupPanel = prize.popup;
  game->rewardImagePopup = prize.icon;
  game->rewardTextPopup = prize.amount;
  game->minigameRewardPopup = closing;
  return &slot->gameObject();
}

}  // namespace fortune_wheel_layout

namespace FortuneWheelLayout {
void BuildPiece(GameObject& root, float radius) { fortune_wheel_layout::BuildPieceOfRadius(root, radius); }

GameObject* BuildGame(RectTransform* slot, MinigameRewardPopup* closing) {
  return fortune_wheel_layout::BuildFortuneWheel(slot, closing);
}
}  // namespace FortuneWheelLayout
}  // namespace wr

/*
 * Builds the claw machine board: a walled box with 2D physics, a claw on a cable, the controls,
 * the legend, counters, sounds and the results popup. Tokens are separate templates, registered
 * here and named in the reward table, so the game can create them by name. The build functions
 * create objects and store them in the game and claw controllers, which run the play. Order
 * matters twice over: later siblings are drawn on top, and the legend reads the reward table, so
 * that must be filled first.
 */
#include "content/ui/ClawMachineLayout.h"

#include <string>

#include "content/ui/MinigameKit.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "minigames/ClawMachine/ClawCable.h"
#include "minigames/ClawMachine/ClawController.h"
#include "minigames/ClawMachine/GameController.h"
#include "minigames/ClawMachine/MoveButton.h"
#include "minigames/ClawMachine/Reward.h"
#include "minigames/ClawMachine/UIProfileController.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2DSpace.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "services/AudioObjectPlayer.h"

namespace wr {
namespace claw_machine_layout {
using namespace UiStyle;
using namespace UiFactory;
using namespace MinigameKit;
using ClawMachine::MultiDimensionalArray;
using ClawMachine::RewardEnum;

// The box, in the playfield's units.
constexpr float kBoxLeft = -620, kBoxRight = 220, kBoxFloor = -380, kBoxTop = 160;
constexpr float kRailY = 300;
// The claw's resting height: 70 below the rail and 70 above the top of the walls.
constexpr float kClawY = 230;
constexpr float kTokenRadius = 42;
constexpr float kArmLength = 150;
constexpr float kArmSpread = 70;  // the arms' pivots either side of the claw's middle

// The common body of the four tokens, which differ in icon and face colour. The drawn ball is as
// wide as twice the collider's radius, so what is seen is what collides; change the size through
// kTokenRadius alone. Tokens ignore taps, so they cannot block the controls.
void Token(GameObject& root, const RewardIcon& icon, Vec4 face) {
  auto* r = root.AddComponent<RectTransform>();
  r->SetSizeDelta(Vec2{kTokenRadius * 2});
  Image* ball = root.AddComponent<Image>();
  ball->shape = ShapeKind::Ellipse;
  ball->color = face;
  ball->gradient = true;
  ball->gradientBottom = Darker(face, 0.25f);
  ball->outlineWidth = 5;
  ball->outlineColor = kInk;
  ball->icon = icon.glyph;
  ball->iconColor = icon.color;
  ball->iconScale = 0.55f;
  ball->raycastTarget = false;
  root.AddComponent<Rigidbody2D>();
  auto* shape = root.AddComponent<CircleCollider2D>(kTokenRadius);
  shape->friction = 0.5f;
  shape->bounciness = 0.2f;
  root.AddComponent<ClawMachine::Reward>();
}
void BuildCoinToken(GameObject& root) { Token(root, {Icon::kCoin, Rgb255(200, 120, 0)}, kGold); }
void BuildGemToken(GameObject& root) { Token(root, {Icon::kGem, kWhite}, kPink); }
void BuildTicketToken(GameObject& root) { Token(root, {Icon::kTicket, kWhite}, kOrange); }
void BuildEnergyToken(GameObject& root) { Token(root, {kBolt, kWhite}, Rgb255(60, 190, 240)); }
// These names are repeated as strings in Kinds(); a rename has to be made in both places.
WR_REGISTER_TEMPLATE("ClawCoinToken", BuildCoinToken);
WR_REGISTER_TEMPLATE("ClawGemToken", BuildGemToken);
WR_REGISTER_TEMPLATE("ClawTicketToken", BuildTicketToken);
WR_REGISTER_TEMPLATE("ClawEnergyToken", BuildEnergyToken);

// The order of this table is also the order of the chips in the legend.
std::vector<MultiDimensionalArray> Kinds() {
  return {{RewardEnum::Gold, "ClawCoinToken", CoinIcon(), 6, 9},
          {RewardEnum::Gem, "ClawGemToken", GemIcon(), 2, 4},
          {RewardEnum::Ticket, "ClawTicketToken", TicketIcon(), 1, 3},
          {RewardEnum::Energy, "ClawEnergyToken", EnergyIcon(), 1, 3}};
}

// Draws a bar and gives it a collider of the same size. The corner radius is half the shorter
// side, so a wall 24 wide gets fully round ends of radius 12, while the collider stays a plain
// rectangle.
void Solid(RectTransform* field, const std::string& name, Vec2 at, Vec2 size, Vec4 color) {
  Image* part = Shape(field, name, at, size, ShapeKind::RoundedRect, color);
  part->cornerRadius = std::min(size.x, size.y) / 2;
  part->outlineWidth = 4;
  part->outlineColor = kInk;
  part->gameObject().AddComponent<BoxCollider2D>(size);
}

// An arm hangs from its pivot: a bar down and a hook at its foot pointing in (`inward` is
// +1 for the left arm, -1 for the right); it is a kinematic body of its own, so as it turns
// and rises it pushes and lifts the tokens.
GameObject* Arm(RectTransform* claw, const std::string& name, float x, float inward) {
  RectTransform* pivot = Rect(name, claw, {x, -30}, {10, 10});
  pivot->gameObject().AddComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Kinematic);
  // Centred half its length below the pivot, so the bar's top is at the pivot and turning the
  // pivot swings its foot.
  Image* bar = Shape(pivot, "Bar", {0, -kArmLength / 2}, {18, kArmLength}, ShapeKind::RoundedRect,
                     Rgb255(190, 195, 210));
  bar->cornerRadius = 9;
  bar->outlineWidth = 4;
  bar->outlineColor = kInk;
  bar->gameObject().AddComponent<BoxCollider2D>(Vec2{18, kArmLength});
  // The hook reaches 22 + 26 = 48 inwards from the pivot. With the pivots 70 either side of the
  // middle, arms hanging straight leave 2 * (70 - 48) = 44 between the hooks, less than a token's
  // width of 84, so they must open to take one in and can hold it when closed.
  Image* hook = Shape(pivot, "Hook", {inward * 22, -kArmLength}, {52, 18}, ShapeKind::RoundedRect,
                      Rgb255(190, 195, 210));
  hook->cornerRadius = 9;
  hook->outlineWidth = 4;
  hook->outlineColor = kInk;
  hook->gameObject().AddComponent<BoxCollider2D>(Vec2{52, 18});
  return &pivot->gameObject();
}

// The cable is a sibling of the claw, made before it so that it is drawn behind, and is given the
// claw and the rail's height as its two ends. The arms and both triggers are children of the claw,
// so they travel with it.
ClawMachine::ClawController* Claw(RectTransform* field) {
  Image* cable = Shape(field, "Cable", {0, 0}, {12, 10}, ShapeKind::Rect, Rgb255(90, 90, 110));
  cable->raycastTarget = false;
  RectTransform* claw = Rect("Claw", field, {(kBoxLeft + kBoxRight) / 2, kClawY}, {140, 80});
  auto* hanger = cable->gameObject().AddComponent<ClawMachine::ClawCable>();
  hanger->claw = &claw->gameObject();
  hanger->topY = kRailY;
  Image* head = Shape(claw, "Head", {0, 0}, {180, 70}, ShapeKind::RoundedRect, Rgb255(150, 155, 175));
  head->cornerRadius = 30;
  head->gradient = true;
  head->gradientBottom = Rgb255(100, 100, 125);
  head->outlineWidth = 6;
  head->outlineColor = kInk;
  auto* controller = claw->gameObject().AddComponent<ClawMachine::ClawController>();
  auto* body = claw->gameObject().AddComponent<Rigidbody2D>();
  // Without gravity the claw hangs where it is put instead of dropping, and the fixed rotation
  // keeps contacts from tilting it.
  body->SetGravityScale(0);
  body->SetFixedRotation(true);
  // The claw's own trigger, between the arms: it stops the claw at the first token or the floor.
  auto* touch = claw->gameObject().AddComponent<BoxCollider2D>(Vec2{100, 70});
  touch->SetTrigger(true);
  // The trigger spans 40 to 110 below the claw's middle and 50 to either side, which keeps it
  // clear of the straight arms, whose inner faces are 61 out.
  touch->SetOffset({0, -75});
  controller->clawArmL = Arm(claw, "ArmL", -kArmSpread, 1);
  controller->clawArmR = Arm(claw, "ArmR", kArmSpread, -1);
  // This zone covers 35 to 185 below the claw's middle, down to about the hooks at 180, so it
  // takes in what the closed arms hold.
  RectTransform* inside = Rect("Inside", claw, {0, -110}, {130, 150});
  inside->gameObject().SetTag(ClawMachine::Reward::kInsideTag);
  auto* insideTrigger = inside->gameObject().AddComponent<BoxCollider2D>(Vec2{130, 150});
  insideTrigger->SetTrigger(true);
  // Off at the start, so no token counts as inside until the trigger is enabled.
  insideTrigger->SetEnabled(false);
  controller->clawInside = insideTrigger;
  // Limits for the claw's middle, here -500 and 100. The 120 margin leaves 41 between a straight
  // arm's outer face, 79 out, and the wall, as room for the arms to open.
  controller->xMinValue = static_cast<int>(kBoxLeft + 120);
  controller->xMaxValue = static_cast<int>(kBoxRight - 120);
  return controller;
}

// The walls are centred 12 outside the box's limits, half their width, so their inner faces lie
// exactly on kBoxLeft and kBoxRight. They stop at kBoxTop, which leaves the box open for the claw.
// The glass and the rail get no collider here; the floor is added later by the caller.
void Box(RectTransform* field) {
  Image* glass =
      Shape(field, "Glass", {(kBoxLeft + kBoxRight) / 2, (kBoxFloor + kRailY + 40) / 2},
            {kBoxRight - kBoxLeft, kRailY + 40 - kBoxFloor}, ShapeKind::RoundedRect, Rgb255(170, 220, 255));
  glass->cornerRadius = 40;
  glass->gradient = true;
  glass->gradientBottom = Rgb255(90, 150, 220);
  Solid(field, "WallLeft", {kBoxLeft - 12, (kBoxFloor + kBoxTop) / 2}, {24, kBoxTop - kBoxFloor}, kPink);
  Solid(field, "WallRight", {kBoxRight + 12, (kBoxFloor + kBoxTop) / 2}, {24, kBoxTop - kBoxFloor}, kPink);
  Image* rail = Shape(field, "Rail", {(kBoxLeft + kBoxRight) / 2, kRailY}, {kBoxRight - kBoxLeft, 24},
                      ShapeKind::RoundedRect, Rgb255(90, 90, 110));
  rail->cornerRadius = 12;
}

void Controls(RectTransform* b, ClawMachine::GameController* game, ClawMachine::ClawController* claw) {
  auto moveButton = [b](const std::string& name, std::uint32_t icon, Vec2 at) {
    RectTransform* r = Rect(name, b, at, {150, 150});
    Image* face = r->gameObject().AddComponent<Image>();
    face->shape = ShapeKind::Ellipse;
    face->color = kBlue;
    face->gradient = true;
    face->gradientBottom = Darker(kBlue, 0.3f);
    face->outlineWidth = 6;
    face->outlineColor = kInk;
    face->shadow = true;
    face->icon = icon;
    face->iconScale = 0.5f;
    return r->gameObject().AddComponent<ClawMachine::MoveButton>();
  };
  claw->clawMoveButtonL = moveButton("Left", kArrowLeft, {420, -300});
  claw->clawMoveButtonR = moveButton("Right", kArrowRight, {600, -300});
  // The highlight behind the grab button while a pull runs.
  RectTransform* glow = Rect("PullGlow", b, {510, -130}, {380, 190});
  Image* ring = glow->gameObject().AddComponent<Image>();
  ring->shape = ShapeKind::RoundedRect;
  ring->cornerRadius = 60;
  ring->color = WithAlpha(kGold, 0.5f);
  ring->raycastTarget = false;
  glow->gameObject().SetActive(false);
  // Made after the glow at the same position, so it covers the glow's middle and leaves a rim 25
  // wide showing all round.
  game->pullBtn = BigButton("Grab", b, "GRAB!", {510, -130}, kGreen, {330, 140}, kArrowDown);
  // The claw and the game share this one button, so a change to its state is seen by both.
  claw->pullButton = game->pullBtn;
  game->effectPullBtn = &glow->gameObject();
}

// Needs game->Rewards to be filled already: an empty table gives a legend without chips. Chip i
// stands for reward i.
void Legend(RectTransform* b, ClawMachine::GameController* game) {
  RectTransform* row = Rect("Legend", b, {560, 300}, {300, 80});
  auto* legend = row->gameObject().AddComponent<ClawMachine::UIProfileController>();
  legend->game = game;
  for (std::size_t i = 0; i < game->Rewards.size(); ++i) {
    // Steps of 70 from -105 centre four chips on the row, at -105, -35, 35 and 105. A fifth would
    // land at 175, outside the 300 wide row, so a longer table needs new spacing.
    Image* chip = Glyph(row, {-105.f + 70.f * static_cast<float>(i), 0}, 60, game->Rewards[i].icon);
    legend->UIProfileElements.emplace_back(&chip->gameObject());
  }
}

GameObject* BuildClawMachine(RectTransform* slot, MinigameRewardPopup* closing) {
  RectTransform* b = Board(slot, "CLAW MACHINE", Rgb255(230, 80, 150), Rgb255(110, 30, 90));
  auto* game = slot->gameObject().AddComponent<ClawMachine::GameController>();
  RectTransform* field = Rect("Playfield", b, {0, 0}, {1500, 900});
  // The physics space is put on the playfield before the walls, claw and floor are built beneath
  // it.
  field->gameObject().AddComponent<Physics2DSpace>();
  Box(field);
  // Created before the claw, so the tokens are drawn behind its arms.
  RectTransform* tokens = Rect("Tokens", field, {0, 0}, {10, 10});
  game->rewardsContainer = &tokens->gameObject();
  // The toss points lie 120 in from each wall and 40 below its top, so tokens start between the
  // walls and not above them.
  game->spawnPositionL = &Rect("TossLeft", field, {kBoxLeft + 120, kBoxTop - 40}, {10, 10})->gameObject();
  game->spawnPositionR = &Rect("TossRight", field, {kBoxRight - 120, kBoxTop - 40}, {10, 10})->gameObject();
  ClawMachine::ClawController* claw = Claw(field);
  game->clawController = claw;
  // The floor is drawn over the claw, so the arms' feet sink out of sight behind it.
  Solid(field, "Floor", {(kBoxLeft + kBoxRight) / 2, kBoxFloor - 50}, {kBoxRight - kBoxLeft + 48, 100},
        kPink);
  // Has to come before Legend, which makes its chips from this table.
  game->Rewards = Kinds();
  Legend(b, game);
  game->totals.totalGoldText = Counter(b, {440, 190}, CoinIcon());
  game->totals.totalGemText = Counter(b, {440, 80}, GemIcon());
  game->totals.totalTicketText = Counter(b, {680, 190}, TicketIcon());
  game->totals.totalEnergyText = Counter(b, {680, 80}, EnergyIcon());
  Controls(b, game, claw);
  game->pullCostText = Label(Rect("Cost", b, {660, -60}, {80, 50}), "1", 36, kGold);
  game->confetiEffect = Confetti(b);
  game->confetiClaim = Confetti(field);
  game->catchSound = Sound(b, "coin");
  claw->releaseSound = Sound(b, "release");
  claw->grabSound = Sound(b, "grab");
  // Added to the slot after the board, so the popup is drawn over the whole game.
  MinigamePopupResuft* results = ResultsPopup(slot, "YOUR CATCH");
  game->popupPanel = results;
  game->minigameRewardPopup = closing;
  return &slot->gameObject();
}
}  // namespace claw_machine_layout

namespace ClawMachineLayout {
GameObject* BuildGame(RectTransform* slot, MinigameRewardPopup* closing) {
  return claw_machine_layout::BuildClawMachine(slot, closing);
}
}  // namespace ClawMachineLayout
}  // namespace wr

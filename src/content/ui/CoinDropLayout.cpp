/*
 * Builds the coin drop in code: a pegged playfield with solid walls, trigger slots along the
 * floor, counters, buttons and a prize popup, wired into one GameController on the slot object.
 * BuildGame forwards to BuildCoinDrop, which adds the controller before the board because Slots
 * appends a prize position to it for each slot. The coin, prize and poof are registered as
 * templates under string names instead of being placed here. Walls, wells and triggers take their
 * positions from the board constants, so drawing and collision move together.
 */
#include "content/ui/CoinDropLayout.h"

#include <string>

#include "content/ui/MinigameKit.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "minigames/ConfettiEffect.h"
#include "minigames/DropGame/CoinObject.h"
#include "minigames/DropGame/GameController.h"
#include "minigames/DropGame/Reward.h"
#include "minigames/MinigameCoinSlotObject.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2DSpace.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "services/AudioObjectPlayer.h"

namespace wr {
namespace coin_drop_layout {
using namespace UiStyle;
using namespace UiFactory;
using namespace MinigameKit;
using DropGame::MultiDimensionalArray;
using DropGame::RewardEnum;

// The board, in the playfield's units: walls at its sides, five slots along its floor.
constexpr float kLeft = -600, kRight = 200, kTop = 360, kFloor = -420;
// SlotPrizes writes out its five entries by hand, so a change here needs a matching change there.
constexpr int kSlotCount = 5;
// The board is 800 wide, so each of the five slots gets 160.
constexpr float kSlotWidth = (kRight - kLeft) / kSlotCount;
constexpr float kDividerHeight = 150;
// The peg gaps are measured against the diameter, 68, so a new radius means checking the spacing
// in Pegs again.
constexpr float kCoinRadius = 34;

void BuildCoin(GameObject& root) {
  auto* r = root.AddComponent<RectTransform>();
  r->SetSizeDelta(Vec2{kCoinRadius * 2});
  Image* face = root.AddComponent<Image>();
  face->shape = ShapeKind::Ellipse;
  face->color = kGold;
  face->gradient = true;
  face->gradientBottom = kOrange;
  face->outlineWidth = 5;
  face->outlineColor = kInk;
  face->icon = Icon::kCoin;
  face->iconColor = Rgb255(200, 120, 0);
  face->iconScale = 0.6f;
  face->raycastTarget = false;
  auto* body = root.AddComponent<Rigidbody2D>();
  // Gravity does not pull a kinematic body, so a new coin stays where it is put until its body
  // type is changed.
  body->SetBodyType(BodyType2D::Kinematic);
  auto* shape = root.AddComponent<CircleCollider2D>(kCoinRadius);
  shape->bounciness = 0.35f;
  shape->friction = 0.2f;
  root.AddComponent<DropGame::CoinObject>()->bounceSound = Sound(r, "tick", 0.5f);
}
WR_REGISTER_TEMPLATE("CoinDropCoin", BuildCoin);

void BuildPrize(GameObject& root) {
  auto* r = root.AddComponent<RectTransform>();
  r->SetSizeDelta({kSlotWidth - 20, 120});
  auto* display = root.AddComponent<DropGame::Reward>();
  display->icon = IconImage(r, Icon::kCoin, {0, 22}, 70, kGold);
  display->rewardAmountText = Label(Rect("Amount", r, {0, -36}, {kSlotWidth - 20, 50}), "0", 42);
}
// SlotPrizes refers to this template by the same string, so the two must be renamed together.
WR_REGISTER_TEMPLATE("CoinDropPrize", BuildPrize);

// Where a lost coin was: a puff of grey bits.
void BuildPoof(GameObject& root) {
  auto* r = root.AddComponent<RectTransform>();
  r->SetSizeDelta({10, 10});
  // The ten bits start stacked on one spot; spreading them is left to the effect below.
  for (int i = 0; i < 10; ++i) Shape(r, "Puff", {0, 0}, {30, 30}, ShapeKind::Ellipse, Rgb255(200, 200, 215));
  auto* burst = root.AddComponent<ConfettiEffect>();
  burst->seconds = 0.6f;
  burst->spread = 120;
}
WR_REGISTER_TEMPLATE("CoinDropPoof", BuildPoof);

// One entry per slot, in the left-to-right order in which Slots numbers them from 0.
std::vector<MultiDimensionalArray> SlotPrizes() {
  return {{RewardEnum::Gold, "CoinDropPrize", CoinIcon(), 60},
          {RewardEnum::Energy, "CoinDropPrize", EnergyIcon(), 1},
          {RewardEnum::Ticket, "CoinDropPrize", TicketIcon(), 1},
          {RewardEnum::Gem, "CoinDropPrize", GemIcon(), 3},
          {RewardEnum::Gold, "CoinDropPrize", CoinIcon(), 200}};
}

// Draws a bar and gives it a box collider of the same size. Half the shorter side as corner radius
// makes the ends round: a 16 by 150 divider gets a radius of 8.
void Wall(RectTransform* field, const std::string& name, Vec2 at, Vec2 size, Vec4 color) {
  Image* wall = Shape(field, name, at, size, ShapeKind::RoundedRect, color);
  wall->cornerRadius = std::min(size.x, size.y) / 2;
  wall->outlineWidth = 4;
  wall->outlineColor = kInk;
  wall->gameObject().AddComponent<BoxCollider2D>(size);
}

void Pegs(RectTransform* field) {
  const Vec4 colors[] = {kPink, kBlue, kGreen, kOrange};
  for (int row = 0; row < 5; ++row) {
    float y = 200.f - 105.f * static_cast<float>(row);
    // Rows sit symmetric about the middle; a gap at a wall is either too narrow to enter or
    // wide enough for the coin to fall through, so no coin wedges against a wall.
    float shift = row % 2 == 0 ? 0.f : 60.f;
    // Even rows put seven pegs at -560 to 160, leaving 25 between the outer pegs and the walls,
    // too little for a coin 68 wide. Odd rows put six at -500 to 100, leaving 85. Between
    // neighbouring pegs the gap is 120 - 30 = 90.
    for (float x = (kLeft + kRight) / 2 + shift - 360; x < kRight - 20; x += 120) {
      Image* peg = Shape(field, "Peg", {x, y}, {30, 30}, ShapeKind::Ellipse, colors[row % 4]);
      peg->outlineWidth = 4;
      peg->outlineColor = kInk;
      peg->gameObject().AddComponent<CircleCollider2D>(15.f)->bounciness = 0.3f;
    }
  }
}

void Slots(RectTransform* field, DropGame::GameController* game) {
  for (int s = 0; s < kSlotCount; ++s) {
    float x = kLeft + kSlotWidth * (static_cast<float>(s) + 0.5f);
    Image* well = Shape(field, "Slot", {x, kFloor + kDividerHeight / 2}, {kSlotWidth - 16, kDividerHeight},
                        ShapeKind::RoundedRect, s % 2 == 0 ? Rgb255(255, 240, 200) : Rgb255(255, 225, 235));
    well->cornerRadius = 16;
    // The trigger spans 10 to 50 above the floor. A coin resting on the floor has its centre at
    // 34, inside that band, so it overlaps the trigger of the slot it landed in.
    RectTransform* trigger = Rect("Slot01", field, {x, kFloor + 30}, {kSlotWidth - 30, 40});
    trigger->gameObject().SetTag(DropGame::CoinObject::kSlotTag);
    trigger->gameObject().AddComponent<BoxCollider2D>(Vec2{kSlotWidth - 30, 40})->SetTrigger(true);
    trigger->gameObject().AddComponent<MinigameCoinSlotObject>()->slotId = s;
    game->rewardSpawnPosition.emplace_back(&Rect("Prize", field, {x, kFloor + 95}, {10, 10})->gameObject());
    // Slot 0 has the left wall on its outer side, so four dividers, at -440, -280, -120 and 40,
    // separate five slots.
    if (s > 0)
      Wall(field, "Divider", {kLeft + kSlotWidth * static_cast<float>(s), kFloor + kDividerHeight / 2},
           {16, kDividerHeight}, kPanel);
  }
}

void Board(RectTransform* field, DropGame::GameController* game) {
  // Made first so that the pegs, slots and walls, being later siblings, are drawn over it.
  Image* back = Shape(field, "Backboard", {(kLeft + kRight) / 2, (kTop + kFloor) / 2},
                      {kRight - kLeft, kTop - kFloor}, ShapeKind::RoundedRect, Rgb255(30, 60, 130));
  back->cornerRadius = 30;
  back->gradient = true;
  back->gradientBottom = Rgb255(20, 30, 80);
  Pegs(field);
  Slots(field, game);
  // Offset by half the wall's thickness of 24, so the inner face lies exactly on kLeft. The floor
  // is 48 wider than the board to reach under both walls.
  Wall(field, "WallLeft", {kLeft - 12, (kTop + kFloor) / 2}, {24, kTop - kFloor}, kGold);
  Wall(field, "WallRight", {kRight + 12, (kTop + kFloor) / 2}, {24, kTop - kFloor}, kGold);
  Wall(field, "Floor", {(kLeft + kRight) / 2, kFloor - 12}, {kRight - kLeft + 48, 24}, kGold);
}

GameObject* BuildCoinDrop(RectTransform* slot, MinigameRewardPopup* closing) {
  // The qualifier is needed: this namespace has its own Board, which hides the one from
  // MinigameKit.
  RectTransform* b = MinigameKit::Board(slot, "COIN DROP", Rgb255(60, 110, 200), Rgb255(26, 46, 110));
  auto* game = slot->gameObject().AddComponent<DropGame::GameController>();
  RectTransform* field = Rect("Playfield", b, {0, 0}, {1500, 900});
  // The pegs, walls and triggers are created beneath this object, which carries their physics
  // space.
  field->gameObject().AddComponent<Physics2DSpace>();
  Board(field, game);
  game->coinContainer = &Rect("CoinRail", field, {(kLeft + kRight) / 2, kTop - 20}, {10, 10})->gameObject();
  game->RewardSlots = SlotPrizes();
  Counters(b, game->totals, {560, 230}, EnergyIcon());
  game->dropButton = BigButton("Drop", b, "DROP!", {560, -290}, kGreen, {360, 160}, kArrowDown);
  game->closeBtn = BigButton("Free", b, "STUCK?", {560, -120}, kPink, {300, 110}, Icon::kClose);
  // The STUCK? button starts hidden, unlike the drop button.
  game->closeBtn->gameObject().SetActive(false);
  game->minusFx = MinusFx(b, {680, -190});
  game->confetiEffect = Confetti(b);
  game->landSound = Sound(b, "coin");
  PrizePopup prize = SinglePrizePopup(slot);
  game->popupPanel = prize.popup;
  game->rewardIcon = prize.icon;
  game->rewardAmount = prize.amount;
  game->minigameRewardPopup = closing;
  return &slot->gameObject();
}
}  // namespace coin_drop_layout

namespace CoinDropLayout {
GameObject* BuildGame(RectTransform* slot, MinigameRewardPopup* closing) {
  return coin_drop_layout::BuildCoinDrop(slot, closing);
}
}  // namespace CoinDropLayout
}  // namespace wr

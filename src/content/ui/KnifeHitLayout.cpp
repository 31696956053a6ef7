/*
 * Builds the knife-throwing minigame inside a hub slot and hands its parts to a
 * HitReward::GameController through that component's public fields. BuildGame forwards to
 * BuildKnifeHit, which makes the board and the playfield with its physics space, lets Wheel add
 * the stand and the wheel holder, then adds counters, button, sounds and popup. A throwable knife
 * and a wheel sector are registered as templates instead of being placed during that build. The
 * templates and the two stuck knives share the radius and length constants, so changing one of
 * those moves drawings and triggers together.
 */
#include "content/ui/KnifeHitLayout.h"

#include <cmath>
#include <string>

#include "content/ui/FortuneWheelLayout.h"
#include "content/ui/MinigameKit.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "minigames/HitReward/GameController.h"
#include "minigames/HitReward/Knife.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2DSpace.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "services/AudioObjectPlayer.h"

namespace wr {
namespace knife_hit_layout {
using namespace UiStyle;
using namespace UiFactory;
using namespace MinigameKit;
using HitReward::MultiDimensionalArray;
using HitReward::RewardEnum;

constexpr float kKnifeWheelRadius = 260;
constexpr Vec2 kWheelAt{-200, 70};
constexpr float kKnifeLength = 180;
constexpr float kRimDepth = 70;  // how deep a knife goes in before it sticks

// A knife pointing up along its local y: a steel blade with a pointed tip over a wooden
// handle, centred on the object.
void KnifeLooks(RectTransform* r) {
  Image* handle = Shape(r, "Handle", {0, -50}, {34, 80}, ShapeKind::RoundedRect, Rgb255(150, 80, 40));
  handle->cornerRadius = 14;
  handle->outlineWidth = 4;
  handle->outlineColor = kInk;
  Shape(r, "Guard", {0, -8}, {60, 16}, ShapeKind::RoundedRect, kGold)->cornerRadius = 8;
  Image* blade = Shape(r, "Blade", {0, 35}, {30, 70}, ShapeKind::Rect, Rgb255(225, 232, 245));
  blade->outlineWidth = 4;
  blade->outlineColor = kInk;
  // A 21-unit square turned 45 degrees is about 29.7 across, so its side corners meet the edges of
  // the 30-wide blade. It is centred on the blade's top edge at y 70, and its upper half forms a
  // point reaching about y 85.
  Image* tip = Shape(r, "Tip", {0, 70}, {21, 21}, ShapeKind::Rect, Rgb255(225, 232, 245));
  tip->transform().SetLocalEulerAngles({0, 0, 45});
  for (Image* part : {handle, blade, tip}) part->raycastTarget = false;
}

void BuildKnife(GameObject& root) {
  auto* r = root.AddComponent<RectTransform>();
  r->SetSizeDelta({60, kKnifeLength});
  KnifeLooks(r);
  auto* body = root.AddComponent<Rigidbody2D>();
  // Without this the knife would drop as soon as it exists instead of waiting for its throw.
  body->SetGravityScale(0);
  auto* tip = root.AddComponent<BoxCollider2D>(Vec2{26, 50});
  tip->SetTrigger(true);
  // 180 / 2 - 25 puts the trigger's centre at y 65, so it covers y 40 to 90: the front end of the
  // knife. The handle of a thrown knife therefore touches nothing.
  tip->SetOffset({0, kKnifeLength / 2 - 25});
  root.AddComponent<HitReward::Knife>();
}
WR_REGISTER_TEMPLATE("KnifeHitKnife", BuildKnife);

// A sector of the knife wheel with the trigger along its rim that a knife sticks in.
void BuildKnifePiece(GameObject& root) {
  FortuneWheelLayout::BuildPiece(root, kKnifeWheelRadius);
  // The trigger's centre lies 260 - 35 = 225 out along negative x and covers distances 190 to 260
  // from the hub. Its height is an eighth of the circumference, about 204, so it has to change
  // along with the number of sectors.
  RectTransform* hit =
      Rect("Rim", root.GetComponent<RectTransform>(), {-(kKnifeWheelRadius - kRimDepth / 2), 0},
           {kRimDepth, 2 * 3.1416f * kKnifeWheelRadius / 8});
  hit->gameObject()
      .AddComponent<BoxCollider2D>(Vec2{kRimDepth, 2 * 3.1416f * kKnifeWheelRadius / 8})
      ->SetTrigger(true);
}
WR_REGISTER_TEMPLATE("KnifeHitPiece", BuildKnifePiece);

// A knife already stuck in the wheel at `degrees`: its handle sticks out past the rim, and a
// knife thrown into it bounces off.
void StuckKnife(RectTransform* wheel, float degrees) {
  // At 60 degrees the direction is (0.5, 0.87), and at distance 280 the knife's centre lands near
  // (140, 242). Turning it by 60 + 90 = 150 degrees points its local up back at the hub.
  float rad = glm::radians(degrees);
  Vec2 dir{std::cos(rad), std::sin(rad)};
  RectTransform* r = Rect("StuckKnife", wheel, dir * (kKnifeWheelRadius + 20), {60, kKnifeLength});
  r->transform().SetLocalEulerAngles({0, 0, degrees + 90});  // the tip points at the hub
  KnifeLooks(r);
  auto* handle = r->gameObject().AddComponent<BoxCollider2D>(Vec2{36, 60});
  handle->SetTrigger(true);
  // The handle trigger spans local y -80 to -20, which is 300 to 360 from the hub and so clear of
  // the sectors' rim triggers, which end at 260.
  handle->SetOffset({0, -50});
  r->gameObject().SetTag(HitReward::Knife::kKnifeTag);
}

// Colours and prizes are paired by index, and the loop runs to a literal 8, so both arrays need at
// least eight entries.
std::vector<MultiDimensionalArray> Sectors() {
  const Vec4 colors[] = {
      kPink, kBlue, kGold, kGreen, kOrange, kPurple, Rgb255(232, 50, 46), Rgb255(37, 198, 181)};
  struct Prize {
    RewardEnum category;
    RewardIcon icon;
    int amount;
  };
  const Prize prizes[] = {{RewardEnum::Gold, CoinIcon(), 80},  {RewardEnum::Gem, GemIcon(), 2},
                          {RewardEnum::Gold, CoinIcon(), 150}, {RewardEnum::Ticket, TicketIcon(), 1},
                          {RewardEnum::Gold, CoinIcon(), 250}, {RewardEnum::Energy, EnergyIcon(), 1},
                          {RewardEnum::Gem, GemIcon(), 4},     {RewardEnum::Gold, CoinIcon(), 120}};
  std::vector<MultiDimensionalArray> sectors;
  for (int i = 0; i < 8; ++i)
    sectors.push_back({prizes[i].category, Darker(colors[i], 0.1f), Lighter(colors[i], 0.2f), prizes[i].icon,
                       prizes[i].amount, 0});
  return sectors;
}

void Wheel(RectTransform* field, HitReward::GameController* game) {
  Image* stand = Shape(field, "WheelTable", kWheelAt + Vec2{0, -200}, {160, 240}, ShapeKind::RoundedRect,
                       Rgb255(120, 80, 60));
  stand->cornerRadius = 30;
  stand->outlineWidth = 6;
  stand->outlineColor = kInk;
  game->WheelTable = &stand->gameObject();
  // The offset of 200 cancels the stand's -200, so the rim's centre lands exactly on kWheelAt.
  // Rim, wheel and hub all hang under the stand, so switching WheelTable off hides the lot.
  Image* rim = Shape(&stand->rect(), "Rim", Vec2{0, 200}, Vec2{kKnifeWheelRadius * 2 + 40},
                     ShapeKind::Ellipse, Lighter(kGold));
  rim->gradient = true;
  rim->gradientBottom = kOrange;
  rim->outlineWidth = 8;
  rim->outlineColor = kInk;
  rim->shadow = true;
  RectTransform* wheel = Rect("Wheel", &rim->rect(), {0, 0}, Vec2{kKnifeWheelRadius * 2});
  game->wheelParent = &wheel->gameObject();
  StuckKnife(wheel, 60);
  StuckKnife(wheel, 240);
  // The hub is a child of the rim, not of the wheel, so it does not turn with wheelParent. It is
  // made after the wheel in order to draw over the sectors' inner ends.
  Image* hub = Shape(&rim->rect(), "Hub", {0, 0}, {120, 120}, ShapeKind::Ellipse, kGold);
  hub->outlineWidth = 6;
  hub->outlineColor = kInk;
  hub->icon = Icon::kStar;
  hub->iconScale = 0.6f;
}

GameObject* BuildKnifeHit(RectTransform* slot, MinigameRewardPopup* closing) {
  RectTransform* b = Board(slot, "KNIFE HIT", Rgb255(40, 90, 80), Rgb255(16, 40, 40));
  auto* game = slot->gameObject().AddComponent<HitReward::GameController>();
  RectTransform* field = Rect("Playfield", b, {0, 0}, {1500, 900});
  field->gameObject().AddComponent<Physics2DSpace>();
  Wheel(field, game);
  // The knife's place shares the wheel's x, so a knife thrown straight up heads for the hub.
  game->knifeContainer = &Rect("KnifePlace", field, {kWheelAt.x, -395}, {60, kKnifeLength})->gameObject();
  game->Rewards = Sectors();
  Counters(b, game->totals, {560, 230}, EnergyIcon());
  game->hitButton = BigButton("Throw", b, "THROW!", {560, -290}, kGreen, {360, 160}, kArrowDown);
  game->minusFx = MinusFx(b, {680, -190});
  game->confetiEffect = Confetti(b);
  game->throwSound = Sound(b, "shoot", 0.6f);
  game->hitSound = Sound(b, "punch");
  game->clangSound = Sound(b, "explosion", 0.6f);
  PrizePopup prize = SinglePrizePopup(slot);
  game->popupPanel = prize.popup;
  game->rewardImagePopup = prize.icon;
  game->rewardTextPopup = prize.amount;
  game->minigameRewardPopup = closing;
  // The slot's own object is returned, since the controller sits on it; no new root is made.
  return &slot->gameObject();
}
}  // namespace knife_hit_layout

namespace KnifeHitLayout {
GameObject* BuildGame(RectTransform* slot, MinigameRewardPopup* closing) {
  return knife_hit_layout::BuildKnifeHit(slot, closing);
}
}  // namespace KnifeHitLayout
}  // namespace wr

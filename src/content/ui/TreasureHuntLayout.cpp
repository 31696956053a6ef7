/*
 * Builds the treasure hunt board and, separately, registers the chest that is placed on it as a
 * named template. BuildGame forwards to BuildTreasureHunt, which lays out the shelves, attaches
 * the game controller and then gives it the places, counter, effects, prizes and results popup. A
 * tap on a place goes straight to the controller with that place's index, so the order in which
 * places are created is the numbering the game sees.
 */
#include "content/ui/TreasureHuntLayout.h"

#include <string>

#include "content/ui/MinigameKit.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "minigames/TreasureHunt/GameController.h"
#include "minigames/TreasureHunt/Lootbox.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "services/AudioObjectPlayer.h"

namespace wr {
namespace treasure_hunt_layout {
using namespace UiStyle;
using namespace UiFactory;
using namespace MinigameKit;
using TreasureHunt::MultiDimensionalRewards;
using TreasureHunt::RewardEnum;

// Height of the body and most of the lid: the body reaches down to -95, half of 190, while the lid
// tops out at 100 and is 8 units wider on each side.
constexpr Vec2 kChestSize{240, 190};
const Vec4 kWood = Rgb255(176, 98, 44);
const Vec4 kBrass = Rgb255(255, 206, 70);

// A wooden chest with brass bands and a lock; its lid flies off when it opens and the prize
// rises out of it.
void BuildLootbox(GameObject& root) {
  // The rect is added first because the chest's parts below are parented to it.
  auto* r = root.AddComponent<RectTransform>();
  r->SetSizeDelta(kChestSize);
  auto* box = root.AddComponent<TreasureHunt::Lootbox>();
  Image* body = Shape(r, "Body", {0, -25}, {240, 140}, ShapeKind::RoundedRect, kWood);
  body->cornerRadius = 22;
  body->gradient = true;
  // The body starts in kWood at the top and the lid ends in kWood at the bottom, so the two tones
  // meet where the lid rests on the body.
  body->gradientBottom = Darker(kWood, 0.35f);
  body->outlineWidth = 6;
  body->outlineColor = kInk;
  body->shadow = true;
  box->background = body;
  Shape(&body->rect(), "Band", {0, 0}, {240, 22}, ShapeKind::Rect, kBrass);
  Image* lid = Shape(r, "Lid", {0, 62}, {256, 76}, ShapeKind::RoundedRect, Lighter(kWood, 0.15f));
  lid->cornerRadius = 30;
  lid->gradient = true;
  lid->gradientBottom = kWood;
  lid->outlineWidth = 6;
  lid->outlineColor = kInk;
  // A child of the lid, so it goes wherever the lid goes. At 34 below the lid's centre it is near
  // the lower edge, 38 below, and hangs over the body.
  Image* lock = Shape(&lid->rect(), "Lock", {0, -34}, {64, 64}, ShapeKind::Ellipse, kBrass);
  lock->outlineWidth = 5;
  lock->outlineColor = kInk;
  lock->icon = Icon::kLock;
  lock->iconColor = kInk;
  lock->iconScale = 0.55f;
  box->lid = &lid->gameObject();
  // The glow, icon and amount share this one holder, so a single object shows, hides or moves the
  // whole prize. It hangs from the chest's root and not from the lid, so losing the lid does not
  // take it away.
  RectTransform* prize = Rect("Prize", r, {0, 10}, {200, 200});
  Image* glow = Shape(prize, "Glow", {0, 10}, {190, 190}, ShapeKind::Ellipse, WithAlpha(kGold, 0.55f));
  glow->raycastTarget = false;
  box->rewardImage = IconImage(prize, Icon::kCoin, {0, 25}, 110, kGold);
  // The coin and the "0" are starting values; the box keeps pointers to both so that the real
  // prize can be written in.
  box->rewardText = Label(Rect("Amount", prize, {0, -60}, {220, 70}), "0", 58);
  // Built complete and then switched off, so a new chest appears closed with its prize hidden.
  prize->gameObject().SetActive(false);
  box->prize = &prize->gameObject();
}
// The string is the key under which the builder is registered, so code that asks for this chest
// must use the same spelling.
WR_REGISTER_TEMPLATE("TreasureHuntLootbox", BuildLootbox);

// Six prizes for the six places made in Places; keep the two counts equal. Energy is drawn with
// the key icon here, as it is in this board's counter.
std::vector<MultiDimensionalRewards> Prizes() {
  return {{RewardEnum::Gold, CoinIcon(), 100},   {RewardEnum::Gem, GemIcon(), 3},
          {RewardEnum::Gold, CoinIcon(), 250},   {RewardEnum::Energy, KeyIcon(), 2},
          {RewardEnum::Ticket, TicketIcon(), 1}, {RewardEnum::Gem, GemIcon(), 8}};
}

// Six places on two shelves; each holder keeps the place (the button the box sits on) first
// and the "opened" tick second.
void Places(RectTransform* board, TreasureHunt::GameController* game) {
  for (int i = 0; i < 6; ++i) {
    // The remainder picks the column and the first three indices take the upper shelf. Index 4,
    // for example, gives column 1 and the lower row: x = -480 + 330 = -150, y = -230.
    Vec2 at{-480.f + 330.f * static_cast<float>(i % 3), i < 3 ? 90.f : -230.f};
    RectTransform* holder = Rect("Holder " + std::to_string(i), board, at, {300, 280});
    Image* spot = Shape(holder, "Place", {0, -10}, {300, 260}, ShapeKind::RoundedRect, Vec4{1, 1, 1, 0.08f});
    spot->cornerRadius = 40;
    // Shape turns raycasts off, so they must be turned on again here or the button would receive
    // no taps.
    spot->raycastTarget = true;
    auto* button = spot->gameObject().AddComponent<Button>();
    // The index is captured by value, since the loop variable is gone by the time of a tap. The
    // controller is captured as a raw pointer and must live as long as the button.
    button->AddListener([game, i] { game->LootboxSelected(i); });
    // No pointer to the tick is handed to the game, so it has to be reached through the holder.
    // That is why it must stay the second child, created after the place.
    Image* tick = Shape(holder, "Opened", {110, 110}, {70, 70}, ShapeKind::Ellipse, kGreen);
    tick->outlineWidth = 5;
    tick->outlineColor = kInk;
    tick->icon = Icon::kCheck;
    tick->iconScale = 0.55f;
    game->lootboxContainers.emplace_back(&spot->gameObject());
  }
}

GameObject* BuildTreasureHunt(RectTransform* slot, MinigameRewardPopup* closing) {
  RectTransform* b = Board(slot, "TREASURE HUNT", Rgb255(30, 120, 160), Rgb255(14, 56, 96));
  // The shelves are 320 apart, the same as the two rows of places, so both rows stand at the same
  // height over their shelf. Centred on x -150 like the middle column, each spans -680 to 380 and
  // reaches 50 past the outer places.
  for (float y : {10.f, -310.f}) {
    Image* shelf = Shape(b, "Shelf", {-150, y}, {1060, 44}, ShapeKind::RoundedRect, Rgb255(238, 200, 120));
    shelf->cornerRadius = 22;
    shelf->outlineWidth = 5;
    shelf->outlineColor = kInk;
  }
  RectTransform* root = GameRoot(b, "TreasureHunt");
  // Must come before Places, whose listeners capture this pointer.
  auto* game = root->gameObject().AddComponent<TreasureHunt::GameController>();
  Places(b, game);
  Label(Rect("Hint", b, {560, -190}, {320, 70}), "Pick a chest!", 46, kWhite);
  Image* key = Glyph(b, {560, 120}, 200, KeyIcon());
  game->keyObject = &key->gameObject();
  // This board shows one count, so one text of the totals is filled in, where the slot machine
  // passes the whole set to Counters.
  game->totals.totalEnergyText = Counter(b, {560, -60}, KeyIcon());
  game->confetiEffect = Confetti(b);
  game->openSound = Sound(b, "unlock", 0.8f);
  game->LootboxRewards = Prizes();
  MinigamePopupResuft* results = ResultsPopup(slot, "YOUR TREASURE");
  game->popupPanel = results;
  // The game holds the popup's own content parent, so both refer to the same rect.
  game->popupParent = results->popupParent;
  game->minigameRewardPopup = closing;
  return &slot->gameObject();
}
}  // namespace treasure_hunt_layout

namespace TreasureHuntLayout {
GameObject* BuildGame(RectTransform* slot, MinigameRewardPopup* closing) {
  return treasure_hunt_layout::BuildTreasureHunt(slot, closing);
}
}  // namespace TreasureHuntLayout
}  // namespace wr

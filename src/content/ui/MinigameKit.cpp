/*
 * Makes the shared widgets of the minigame screens: boards, counters, prize popups, effects and
 * sound objects. Most functions create objects under a given parent, set their look and return the
 * pointer that the caller links to its own controller. Board comes first, since GameRoot and
 * Counters build on the rect it returns. The two prize popups get their CLAIM and x2 buttons from
 * one helper, and the effects start inactive until something shows them.
 */
#include "content/ui/MinigameKit.h"

#include "content/sounds/SoundLibrary.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "minigames/ConfettiEffect.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/PopupRewardItem.h"
#include "minigames/PrizeTotals.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "progression/EntryGrid.h"
#include "services/AudioObjectPlayer.h"

namespace wr::MinigameKit {
namespace minigame_kit {
using namespace UiStyle;
using namespace UiFactory;

// A line of a results popup: a pill with the prize's icon and count.
void BuildPrizeLine(GameObject& root) {
  LinePill pill = PrizeLinePill(root);
  auto* line = root.AddComponent<PopupRewardItem>();
  line->rewardIcon = pill.icon;
  line->rewardAmount = pill.amount;
}
WR_REGISTER_TEMPLATE("MinigamePrizeLine", BuildPrizeLine);

// Stores both buttons in the result component, which ResultsPopup relies on to move them
// afterwards. Their centres are 380 apart and they are 340 wide, which leaves a gap of 40.
void PopupButtons(RectTransform* panel, MinigamePopupResuft* result) {
  result->claimButton = BigButton("Claim", panel, "CLAIM", {-190, -270}, kGreen, {340, 140}, Icon::kCheck);
  result->x2Button = BigButton("Double", panel, "x2", {190, -270}, kOrange, {340, 140}, kVideo);
}
}  // namespace minigame_kit

using namespace UiStyle;
using namespace UiFactory;

// Dresses the given root itself instead of adding a child, so the caller's component ends up on
// the same object as the pill. The RectTransform is added first because the icon and the amount
// are parented to it.
LinePill PrizeLinePill(GameObject& root) {
  auto* r = root.AddComponent<RectTransform>();
  r->SetSizeDelta({520, 120});
  Image* back = root.AddComponent<Image>();
  back->shape = ShapeKind::RoundedRect;
  // Half the height of 120, which makes the ends full half circles; change the two together.
  back->cornerRadius = 60;
  back->color = Rgb255(238, 232, 250);
  back->outlineWidth = 5;
  back->outlineColor = kInk;
  return {IconImage(r, Icon::kCoin, {-170, 0}, 90, kGold),
          Label(Rect("Amount", r, {60, 0}, {300, 100}), "0", 64)};
}

RewardIcon CoinIcon() { return {Icon::kCoin, kGold}; }
RewardIcon GemIcon() { return {Icon::kGem, Rgb255(255, 120, 200)}; }
RewardIcon TicketIcon() { return {Icon::kTicket, kOrange}; }
RewardIcon EnergyIcon() { return {kBolt, Rgb255(120, 230, 255)}; }
RewardIcon KeyIcon() { return {kKey, Rgb255(255, 214, 90)}; }

Image* Glyph(RectTransform* parent, Vec2 pos, float size, const RewardIcon& icon) {
  return IconImage(parent, icon.glyph, pos, size, icon.color);
}

RectTransform* Board(RectTransform* slot, const std::string& title, Vec4 top, Vec4 bottom) {
  slot->gameObject().AddComponent<Image>()->color = kVeil;
  Image* board = Panel("Board", slot, {0, -70}, {1500, 900});
  board->color = top;
  board->gradientBottom = bottom;
  RectTransform* b = &board->rect();
  // The board is 900 high, so its top edge is at 450; a title centred at 390 and 110 high ends at
  // 445, just inside.
  Label(Rect("Title", b, {0, 390}, {900, 110}), title, 80, kGold);
  return b;
}

RectTransform* GameRoot(RectTransform* board, const std::string& name) {
  RectTransform* root = RectTransform::Create(name, board);
  root->Stretch();
  return root;
}

Text* Counter(RectTransform* parent, Vec2 pos, const RewardIcon& icon) {
  Image* pill =
      Shape(parent, "Total", pos, {250, 96}, ShapeKind::RoundedRect, Vec4{0.12f, 0.08f, 0.22f, 0.8f});
  pill->cornerRadius = 48;
  pill->outlineWidth = 4;
  pill->outlineColor = Vec4{1, 1, 1, 0.4f};
  Glyph(&pill->rect(), {-82, 0}, 64, icon);
  return Label(Rect("Value", &pill->rect(), {34, 0}, {160, 84}), "0", 52);
}

// The pills are 96 high and 115 apart, so 19 stays free between them: from a top of 300 they sit
// at 300, 185, 70 and -45. The last one is stored as totalEnergyText whatever icon `tries`
// carries, so a game that counts keys still goes through that field.
void Counters(RectTransform* board, PrizeTotals& totals, Vec2 top, const RewardIcon& tries) {
  totals.totalGoldText = Counter(board, top, CoinIcon());
  totals.totalGemText = Counter(board, top + Vec2{0, -115}, GemIcon());
  totals.totalTicketText = Counter(board, top + Vec2{0, -230}, TicketIcon());
  totals.totalEnergyText = Counter(board, top + Vec2{0, -345}, tries);
}

GameObject* MinusFx(RectTransform* parent, Vec2 pos) {
  RectTransform* fx = Rect("MinusTry", parent, pos, {160, 80});
  Label(fx, "-1", 60, Rgb255(120, 230, 255));
  fx->gameObject().SetActive(false);
  return &fx->gameObject();
}

GameObject* Confetti(RectTransform* parent) {
  RectTransform* confetti = Rect("Confetti", parent, {0, 100}, {10, 10});
  const Vec4 bits[] = {kPink, kGold, kGreen, kBlue, kOrange};
  // The bits start stacked on one point and cycle through five colours; 36 bits give pink eight
  // and the others seven.
  for (int i = 0; i < 36; ++i) Shape(confetti, "Bit", {0, 0}, {26, 16}, ShapeKind::RoundedRect, bits[i % 5]);
  // Added after the bits, so they are already its children when the effect is created.
  confetti->gameObject().AddComponent<ConfettiEffect>();
  confetti->gameObject().SetActive(false);
  return &confetti->gameObject();
}

// The clip name must not be null, as it is appended to a string for the object's name. The source
// gets its clip and volume before the player joins it on the same object.
AudioObjectPlayer* Sound(RectTransform* parent, const char* clip, float volume) {
  GameObject* obj = GameObject::Create(std::string("Sound ") + clip, &parent->transform());
  auto* source = obj->AddComponent<AudioSource>();
  source->clip = SoundLibrary::Get(clip);
  source->SetVolume(volume);
  return obj->AddComponent<AudioObjectPlayer>();
}

PrizePopup SinglePrizePopup(RectTransform* slot) {
  Popup popup = MakePopup("PrizePopup", slot, "YOU WON!", {820, 640});
  popup.close->gameObject().SetActive(false);
  auto* result = popup.root->gameObject().AddComponent<MinigamePopupResuft>();
  RectTransform* p = &popup.panel->rect();
  Image* glow = Shape(p, "Glow", {0, 60}, {300, 300}, ShapeKind::Ellipse, WithAlpha(kGold, 0.35f));
  // The icon hangs under this glow but the amount hangs on the panel, so hiding popupParent hides
  // the icon and leaves the number.
  result->popupParent = &glow->gameObject();
  Image* icon = IconImage(&glow->rect(), Icon::kCoin, {0, 20}, 170, kGold);
  Text* amount = Label(Rect("Amount", p, {0, -130}, {400, 100}), "0", 80);
  minigame_kit::PopupButtons(p, result);
  return {result, icon, amount};
}

MinigamePopupResuft* ResultsPopup(RectTransform* slot, const std::string& title) {
  Popup popup = MakePopup("ResultsPopup", slot, title, {900, 820});
  popup.close->gameObject().SetActive(false);
  auto* result = popup.root->gameObject().AddComponent<MinigamePopupResuft>();
  RectTransform* list = Rect("Catch", &popup.panel->rect(), {0, 230}, {560, 400});
  // Lines fill downwards from the top edge at 230 to -170. Three rows of 125 take 375 of the 400;
  // a fourth would run past the bottom.
  list->SetPivot({0.5f, 1});
  auto* column = list->gameObject().AddComponent<EntryGrid>();
  column->columns = 1;
  column->cellSize = {520, 125};
  result->popupParent = &list->gameObject();
  minigame_kit::PopupButtons(&popup.panel->rect(), result);
  // Must follow PopupButtons, which creates the buttons at -270. Moving them 30 down puts their
  // top edge at -230, 60 below the list's end instead of 30.
  result->claimButton->transform().SetLocalPosition({-190, -300, 0});
  result->x2Button->transform().SetLocalPosition({190, -300, 0});
  return result;
}

}  // namespace wr::MinigameKit

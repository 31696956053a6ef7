/*
 * Builds the skin shop, the unlock wheel, the new-skin reveal and the home screen's skin button,
 * and fills the fields of the components that run them. Shop entries come from a template
 * registered here, whose name BuildShop passes to the controller. The wheel is returned parked at
 * its off position and the reveal inactive, so both wait for their managers. The unlock button,
 * wheel, reveal and skin button each carry a Canvas with the same raised order, which lets them
 * appear over the tutorial veil.
 */
#include "content/ui/SkinShopLayout.h"

#include <cmath>
#include <string>

#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/tween/Tweens.h"
#include "progression/ArrowWheel.h"
#include "progression/NewSkinManager.h"
#include "progression/PieceSkinContent.h"
#include "progression/SkinButton.h"
#include "progression/SkinPortrait.h"
#include "progression/SkinShopContent.h"
#include "progression/SkinShopController.h"
#include "progression/UnlockSkinManager.h"

namespace wr {
namespace {
using namespace UiStyle;
using namespace UiFactory;

constexpr std::uint32_t kVideoIcon = 0xf03d;
constexpr std::uint32_t kCaretDown = 0xf0d7;
constexpr std::uint32_t kPointRight = 0xf0a4;
constexpr std::uint32_t kPointLeft = 0xf0a5;
constexpr int kRaisedOrder = 60;  // above the tutorial veil
// The wheel's angles are written for eight pieces: 360 / 8 = 45 degrees each, with 22.5 as the
// half. A different count needs those numbers changed too.
constexpr int kWheelPieces = 8;
constexpr float kWheelRadius = 350;

SkinPortrait* Portrait(RectTransform* parent, const std::string& name, Vec2 pos, Vec2 size, bool backdrop) {
  auto* portrait = Rect(name, parent, pos, size)->gameObject().AddComponent<SkinPortrait>();
  portrait->showBackdrop = backdrop;
  return portrait;
}

// A small badge in a corner of an entry.
GameObject* Badge(RectTransform* parent, const std::string& name, Vec2 pos, Vec4 color, std::uint32_t icon) {
  Image* disc = Shape(parent, name, pos, {78, 78}, ShapeKind::Ellipse, color);
  disc->outlineWidth = 5;
  disc->outlineColor = kInk;
  disc->icon = icon;
  disc->iconScale = 0.55f;
  return &disc->gameObject();
}

// Fills a template root with one shop entry. It starts out looking locked: the lock cover is
// active, while the selected badge and the use button are hidden. The entry's component decides
// later which of them to show.
void BuildSkinEntry(GameObject& root) {
  auto [r, banner, grow] = ShopEntryFrame(root, kShopEntrySize);
  auto* entry = root.AddComponent<SkinShopContent>();
  root.AddComponent<Button>();
  entry->banner = banner;
  entry->bannerGrow = grow;
  entry->color_1 = kOrange;
  entry->color_2 = Rgb255(255, 236, 170);
  entry->skinAvatar = Portrait(r, "Avatar", {0, 8}, {196, 240}, false);
  Image* lock =
      Shape(r, "Lock", {0, 0}, kShopEntrySize, ShapeKind::RoundedRect, Vec4{0.12f, 0.08f, 0.22f, 0.55f});
  // The cover spans the whole entry and is partly transparent, so the portrait stays visible but
  // dimmed.
  lock->cornerRadius = 32;
  IconImage(&lock->rect(), Icon::kLock, {0, -20}, 72, kWhite);
  entry->lockObject = &lock->gameObject();
  GameObject* selected =
      Badge(r, "Selected", {kShopEntrySize.x / 2 - 24, kShopEntrySize.y / 2 - 24}, kGreen, Icon::kCheck);
  selected->SetActive(false);
  entry->selectedLabel = selected;
  Button* use = BigButton("Use", r, "USE", {0, -kShopEntrySize.y / 2 + 20}, kGreen, {170, 76});
  use->gameObject().SetActive(false);
  entry->useBtn = &use->gameObject();
}
WR_REGISTER_TEMPLATE(SkinShopLayout::kEntryTemplate, BuildSkinEntry);

void SkinShopHeader(RectTransform* panel, Vec2 size) {
  TitleRibbon(panel, "SKINS", {0, size.y / 2 - 10}, {380, 110}, kPurple);
}

// Builds the unlock button with its price, its video icon, the "-1" effect and the tutorial hand,
// all as children of the button so that they move with it.
void UnlockBar(SkinShopController* shop, RectTransform* panel, Vec2 size) {
  Button* unlock = BigButton("UnlockButton", panel, SkinShopController::kUnlockText, {0, -size.y / 2 + 100},
                             kGreen, {500, 150});
  auto* raised = unlock->gameObject().AddComponent<Canvas>();
  // Only the order is set here; overrideSorting is left alone, unlike on the wheel and the reveal.
  // The shop gets the canvas through canvasBtn.
  raised->sortingOrder = kRaisedOrder;
  shop->canvasBtn = raised;
  shop->unlockButton.btn = unlock;
  // Has to run before the price and the effect are added, since they bring Text components of
  // their own and the search should find the button's label.
  shop->unlockButton.label = unlock->gameObject().GetComponentInChildren<Text>();
  RectTransform* ur = unlock->gameObject().GetComponent<RectTransform>();
  // The label keeps to the left of the price.
  if (auto* text = ur->transform().children().front()->gameObject().GetComponent<RectTransform>()) {
    // Relative to the button's 500 by 150, the label becomes 330 wide and is centred at -70, so it
    // spans -235 to 95. That is exactly where the price, 130 wide around 160, begins.
    text->SetSizeDelta({-170, -32});
    text->SetAnchoredPosition({-70, 0});
  }
  RectTransform* price = Rect("Gem", ur, {160, 0}, {130, 90});
  IconImage(price, Icon::kGem, {-26, 0}, 62, Lighter(kPink, 0.2f));
  Label(Rect("One", price, {30, 0}, {60, 80}), "1", 54);
  shop->unlockButton.imgTicket = &price->gameObject();
  // Shares the right side of the button with the gem price, so the two overlap when both are
  // active.
  shop->unlockButton.imgAds = &IconImage(ur, kVideoIcon, {170, 0}, 70, kWhite)->gameObject();
  RectTransform* fx = Rect("MinusGem", ur, {160, 120}, {180, 90});
  Label(fx, "-1", 64, Lighter(kPink, 0.3f));
  fx->gameObject().SetActive(false);
  shop->unlockMinusFx = &fx->gameObject();
  RectTransform* hand = Rect("TutorialHand", ur, {-330, 0}, {130, 130});
  IconImage(hand, kPointRight, {0, 0}, 130, kWhite);
  hand->gameObject().SetActive(false);
  shop->tutorialHand = &hand->gameObject();
}

}  // namespace

namespace SkinShopLayout {

// Puts the controller on the shop panel first and then hands it each part. The list starts empty
// and gets its entries from the template.
SkinShopController* BuildShop(RectTransform* parent) {
  RectTransform* p = ShopPanel("SkinShop", parent);
  auto* shop = p->gameObject().AddComponent<SkinShopController>();
  SkinShopHeader(p, kShopPanelSize);
  shop->filterUnlock = OwnedOnlyFilter(p);
  shop->contentHold = &ShopEntryList(p, Vec4{0.93f, 0.9f, 0.98f, 1})->gameObject();
  shop->skinContentTemplate = kEntryTemplate;
  UnlockBar(shop, p, kShopPanelSize);
  shop->backbtn = RoundButton("Back", p, Icon::kClose, CloseCorner(kShopPanelSize), 110, kPink);
  return shop;
}

UnlockSkinManager* BuildUnlockWheel(RectTransform* parent) {
  RectTransform* root = RectTransform::Create("UnlockWheel", parent);
  root->Stretch();
  auto* raised = root->gameObject().AddComponent<Canvas>();
  raised->overrideSorting = true;
  raised->sortingOrder = kRaisedOrder;
  // The root stays active but is moved away to the manager's parked height; bringing the wheel in
  // is a matter of moving it back.
  root->SetAnchoredPosition({0, UnlockSkinManager::kParkedY});
  root->gameObject().AddComponent<Image>()->color = kVeil;
  auto* wheel = root->gameObject().AddComponent<UnlockSkinManager>();
  RectTransform* title = Rect("Title", root, {0, 390}, {760, 110});
  Label(title, "LUCKY SKIN WHEEL", 66, kGold);

  Image* rim =
      Shape(root, "Rim", {0, -90}, Vec2{kWheelRadius * 2 + 60}, ShapeKind::Ellipse, Lighter(kPurple));
  rim->gradient = true;
  rim->gradientBottom = Darker(kPurple);
  rim->outlineWidth = 8;
  rim->outlineColor = kInk;
  rim->shadow = true;
  rim->shadowOffset = {0, -20};
  RectTransform* disc = Rect("Wheel", &rim->rect(), {0, 0}, Vec2{kWheelRadius * 2});
  // This disc is the part meant to turn. Wedges, icons and pins are its children, while the rim
  // and the hub are not, so they stay still.
  wheel->cicleTransform = &disc->gameObject();
  const Vec4 colors[] = {kPink, kBlue, kGold, kGreen};
  for (int k = 0; k < kWheelPieces; ++k) {
    // A wedge: a disc filled clockwise from the top for one piece's share, centred on its
    // direction (piece 0 at the top, under the pointer).
    Image* wedge = Shape(disc, "Piece " + std::to_string(k + 1), {0, 0}, Vec2{kWheelRadius * 2},
                         ShapeKind::Ellipse, Lighter(colors[k % 4], 0.15f));
    wedge->fillMethod = FillMethod::Radial;
    wedge->fillAmount = 1.f / kWheelPieces;
    float centre = -45.f * static_cast<float>(k);
    // The fill starts at the top and runs clockwise, so the wedge is turned back by half a piece.
    // For k = 2 the centre is -90 and the rotation -67.5, so it covers 67.5 to 112.5 degrees
    // clockwise from the top, the right-hand side.
    wedge->transform().SetLocalEulerAngles({0, 0, 22.5f + centre});
    float rad = glm::radians(-centre);
    auto* piece = wedge->gameObject().AddComponent<PieceSkinContent>();
    // A child of the disc rather than of the wedge, so the wedge's rotation is not applied twice.
    // Sine gives x and cosine y because the angle is measured clockwise from the top: k = 2 lands
    // at (250, 0). The holder's own rotation then turns the icon's top outwards.
    RectTransform* holder = Rect("IconHolder", disc, {std::sin(rad) * 250, std::cos(rad) * 250}, {150, 180});
    holder->transform().SetLocalEulerAngles({0, 0, centre});
    piece->skinIcon = Portrait(holder, "Icon", {0, 0}, {150, 180}, false);
    wheel->pieceSkinContents.emplace_back(piece);
  }
  for (int k = 0; k < kWheelPieces; ++k) {
    // Half a piece further than the centres, so each pin stands on the border between two wedges.
    float rad = glm::radians(22.5f + 45.f * static_cast<float>(k));
    Image* pin =
        Shape(disc, "Pin", {std::sin(rad) * (kWheelRadius - 12), std::cos(rad) * (kWheelRadius - 12)},
              {34, 34}, ShapeKind::Ellipse, kWhite);
    pin->outlineWidth = 4;
    pin->outlineColor = kInk;
  }
  Image* hub = Shape(&rim->rect(), "Hub", {0, 0}, {130, 130}, ShapeKind::Ellipse, kGold);
  hub->outlineWidth = 6;
  hub->outlineColor = kInk;
  hub->icon = Icon::kStar;
  hub->iconScale = 0.6f;
  // The wheel's centre is at -90 and its radius is 350, so its top edge is at 260 and the arrow is
  // placed 40 above that, at 300.
  RectTransform* arrowHolder = Rect("Arrow", root, {0, -90 + kWheelRadius + 40}, {120, 120});
  Image* arrow = arrowHolder->gameObject().AddComponent<Image>();
  arrow->icon = kCaretDown;
  arrow->iconOnly = true;
  arrow->iconScale = 1.4f;
  arrow->color = Rgb255(232, 50, 46);
  arrow->raycastTarget = false;
  // Moves the turning point towards the arrow's upper end, 96 above its bottom edge, so the tip
  // swings and the top barely moves.
  arrowHolder->SetPivot({0.5f, 0.8f});
  auto* pointer = arrowHolder->gameObject().AddComponent<ArrowWheel>();
  pointer->wheel = &disc->gameObject();
  // Must match the number of pins drawn above, or the pointer would react at the wrong angles.
  pointer->pins.count = kWheelPieces;
  return wheel;
}

// Builds the reveal with its burst empty and its contents hidden, then switches the whole screen
// off.
NewSkinManager* BuildReveal(RectTransform* parent) {
  RectTransform* root = RectTransform::Create("NewSkin", parent);
  root->Stretch();
  // Over the first run's veil, which stays up while the first skin is revealed.
  auto* raised = root->gameObject().AddComponent<Canvas>();
  raised->overrideSorting = true;
  raised->sortingOrder = kRaisedOrder;
  root->gameObject().AddComponent<Image>()->color = kVeil;
  auto* reveal = root->gameObject().AddComponent<NewSkinManager>();
  Image* burst = Shape(root, "Burst", {0, 40}, {900, 900}, ShapeKind::Ellipse, WithAlpha(kGold, 0.85f));
  burst->gradient = true;
  burst->gradientBottom = WithAlpha(kOrange, 0.6f);
  burst->fillMethod = FillMethod::Radial;
  burst->fillAmount = 0;
  reveal->fill = burst;
  // Light rays turning slowly behind the won skin.
  RectTransform* rays = Rect("Rays", &burst->rect(), {0, 0}, {900, 900});
  for (int k = 0; k < 12; ++k) {
    Image* ray = Shape(rays, "Ray", {0, 0}, {900, 900}, ShapeKind::Ellipse, Vec4{1, 1, 1, 0.28f});
    ray->fillMethod = FillMethod::Radial;
    // Each ray covers 0.04 of a circle, 14.4 degrees, and they start 30 degrees apart, which
    // leaves gaps of 15.6.
    ray->fillAmount = 0.04f;
    ray->transform().SetLocalEulerAngles({0, 0, 30.f * static_cast<float>(k)});
  }
  // FastBeyond360 keeps the full turn, which would otherwise count as no rotation at all. Linear
  // easing and endless looping make the 12-second turns join without a visible stop.
  Tweens::LocalRotate(rays->transform(), {0, 0, -360}, 12, RotateMode::FastBeyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
  Label(Rect("Title", root, {0, 430}, {800, 130}), "NEW SKIN!", 90, kGold);
  SkinPortrait* skin = Portrait(root, "Skin", {0, 60}, {440, 520}, true);
  skin->showName = true;
  reveal->skin = skin;
  reveal->equipNow = BigButton("EquipNow", root, "EQUIP", {-250, -380}, kGreen, kBigButton, Icon::kCheck);
  reveal->closeBtn = BigButton("Close", root, "LATER", {250, -380}, kBlue, kBigButton);
  // The buttons and the skin are switched off one by one as well as through the root, so
  // activating the root does not show them yet.
  reveal->equipNow->gameObject().SetActive(false);
  reveal->closeBtn->gameObject().SetActive(false);
  skin->gameObject().SetActive(false);
  root->gameObject().SetActive(false);
  return reveal;
}

// Adds the raised canvas, the hint hand and the SkinButton to an object that already has a
// RectTransform. The shop and questManager fields are left for the caller to set. Call it once per
// button.
SkinButton* MakeButton(GameObject& button) {
  auto* raised = button.AddComponent<Canvas>();
  raised->sortingOrder = kRaisedOrder;
  RectTransform* r = button.GetComponent<RectTransform>();
  // The hand waits right of the button and swings toward it.
  RectTransform* holder = Rect("HintHolder", r, {r->sizeDelta().x / 2 + 170, 0}, {10, 10});
  // The separate holder fixes the resting place, so the hand can move around its own zero whatever
  // the button's width. For a button 150 wide the holder sits at 75 + 170 = 245.
  RectTransform* hand = Rect("TutorialHand", holder, {0, 0}, {130, 130});
  IconImage(hand, kPointLeft, {0, 0}, 130, kWhite);
  hand->gameObject().SetActive(false);
  auto* skin = button.AddComponent<SkinButton>();
  skin->tutorialHand = &hand->gameObject();
  return skin;
}

// Makes a round button with a caption below it and passes it to MakeButton, so both ways of
// getting a skin button share the same setup.
SkinButton* BuildButton(RectTransform* parent, Vec2 pos) {
  Button* btn = RoundButton("SkinButton", parent, Icon::kShop, pos, 150, kPurple);
  Label(Rect("Caption", btn->gameObject().GetComponent<RectTransform>(), {0, -96}, {220, 56}), "SKINS", 40);
  return MakeButton(btn->gameObject());
}

}  // namespace SkinShopLayout
}  // namespace wr

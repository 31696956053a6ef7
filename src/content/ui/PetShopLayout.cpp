/*
 * Builds the pet shop panel and registers the template for its entries. BuildShop puts a
 * PetShopManager on the panel and fills its fields while it creates the header, filter, list and
 * buttons. It makes no entries itself: the manager gets the list object, the pet catalogue and the
 * template's name. EQUIP and BUY share one place, with BUY hidden at first.
 */
#include "content/ui/PetShopLayout.h"

#include <string>

#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "data/Catalogues.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "progression/PetContent.h"
#include "progression/PetPortrait.h"
#include "progression/PetShopManager.h"

namespace wr {
namespace {
using namespace UiStyle;
using namespace UiFactory;

constexpr std::uint32_t kPaw = 0xf1b0;

// Children are created back to front: the avatar, the lock's veil, the selected mark, then the
// price, so the mark and the price stay clear of the veil.
void BuildPetEntry(GameObject& root) {
  auto [r, banner, grow] = ShopEntryFrame(root, kShopEntrySize);
  auto* entry = root.AddComponent<PetContent>();
  root.AddComponent<Button>();
  entry->banner = banner;
  entry->bannerGrow = grow;
  entry->color_1 = kGreen;
  entry->color_2 = Rgb255(214, 250, 200);
  entry->img_Avatar = Rect("Avatar", r, {0, 20}, {200, 200})->gameObject().AddComponent<PetPortrait>();
  Image* lock =
      Shape(r, "Lock", {0, 0}, kShopEntrySize, ShapeKind::RoundedRect, Vec4{0.12f, 0.08f, 0.22f, 0.45f});
  lock->cornerRadius = 32;
  IconImage(&lock->rect(), Icon::kLock, {80, 110}, 56, kWhite);
  // The padlock is a child of the veil, so switching this one object shows or hides both.
  entry->LockObject = &lock->gameObject();
  // The centre lies 24 inside the top right corner and the radius is 39, so the mark sticks out 15
  // past both edges.
  Image* selected = Shape(r, "Selected", {kShopEntrySize.x / 2 - 24, kShopEntrySize.y / 2 - 24}, {78, 78},
                          ShapeKind::Ellipse, kGreen);
  selected->outlineWidth = 5;
  selected->outlineColor = kInk;
  selected->icon = Icon::kCheck;
  selected->iconScale = 0.55f;
  selected->gameObject().SetActive(false);
  entry->sellectLabel = &selected->gameObject();
  Image* price = Shape(r, "Price", {0, -kShopEntrySize.y / 2 + 34}, {190, 64}, ShapeKind::RoundedRect,
                       Vec4{0.12f, 0.08f, 0.22f, 0.85f});
  price->cornerRadius = 32;
  IconImage(&price->rect(), Icon::kCoin, {-62, 0}, 44, kGold);
  entry->text_Gold = Label(Rect("Gold", &price->rect(), {22, 0}, {120, 56}), "0", 40);
  entry->valueObject = &price->gameObject();
}
WR_REGISTER_TEMPLATE(PetShopLayout::kEntryTemplate, BuildPetEntry);

void PetShopHeader(RectTransform* panel) {
  TitleRibbon(panel, "PETS", {0, kShopPanelSize.y / 2 - 10}, {380, 110}, kGreen);
}

// Both buttons have the same position and size, so they should not be active together. Their
// centre is 100 above the panel's bottom edge, which leaves 25 under a button 150 high.
void ActionButtons(PetShopManager* shop, RectTransform* panel) {
  float y = -kShopPanelSize.y / 2 + 100;
  shop->btn_Equip = BigButton("Equip", panel, "EQUIP", {0, y}, kGreen, {500, 150}, kPaw);
  Button* buy = BigButton("Buy", panel, "BUY", {0, y}, kOrange, {500, 150});
  RectTransform* br = buy->gameObject().GetComponent<RectTransform>();
  // Takes the button's first child to be its label, so BigButton must have made at least one
  // child, with the label first. The negative width is relative to the stretched parent: 500 - 250
  // leaves 250, shifted left to make room for the coin and the price.
  if (auto* text = br->transform().children().front()->gameObject().GetComponent<RectTransform>()) {
    text->SetSizeDelta({-250, -32});
    text->SetAnchoredPosition({-110, 0});
  }
  IconImage(br, Icon::kCoin, {40, 0}, 64, kGold);
  shop->petShopUnlockButton.btn_Unlock = buy;
  shop->petShopUnlockButton.text_UnlockCoin = Label(Rect("Price", br, {150, 0}, {180, 90}), "0", 58);
  buy->gameObject().SetActive(false);
  // Being a child of BUY, the effect can be seen only while that button is active. Its lower edge,
  // 120 - 45 = 75, meets the button's top edge.
  RectTransform* fx = Rect("MinusCoins", br, {150, 120}, {240, 90});
  shop->petShopUnlockButton.text_minusFxCoin = Label(fx, "-0", 64, kGold);
  fx->gameObject().SetActive(false);
  shop->petShopUnlockButton.minusFx = &fx->gameObject();
}
}  // namespace

namespace PetShopLayout {

PetShopManager* BuildShop(RectTransform* parent) {
  RectTransform* p = ShopPanel("PetShop", parent);
  auto* shop = p->gameObject().AddComponent<PetShopManager>();
  shop->petInfos = PetCatalogue::Get();
  PetShopHeader(p);
  shop->filterUnlock = OwnedOnlyFilter(p);
  shop->contentHold = &ShopEntryList(p, Rgb255(226, 244, 222))->gameObject();
  shop->petContentTemplate = kEntryTemplate;
  ActionButtons(shop, p);
  shop->btn_Close = RoundButton("Close", p, Icon::kClose, CloseCorner(kShopPanelSize), 110, kPink);
  return shop;
}

}  // namespace PetShopLayout
}  // namespace wr

/*
 * Builds the map-selection screen on its own canvas: a title, a sideways list of map cards, back
 * and join buttons, tutorial hints and the unlock popup. The kMaps table feeds Card once per
 * entry, and the pieces made are stored in the fields of MapContent, UnlockMapPopup and
 * SelectMapManager, which take over afterwards. The list has to be filled and assigned to the
 * manager before the unlock hint is made, because that hint finds its button through
 * manager->Cards(). The canvas is switched off as the last step, so the caller gets a complete but
 * hidden screen.
 */
#include "content/ui/MapSelectLayout.h"

#include <array>

#include "content/ui/HomeWidgets.h"
#include "content/ui/UiStyle.h"
#include "frontend/MapContent.h"
#include "frontend/SelectMapManager.h"
#include "frontend/TutorialHand.h"
#include "frontend/UnlockMapPopup.h"
#include "platform/core/GameObject.h"

namespace wr::MapSelectLayout {
namespace {
using namespace UiStyle;
using namespace UiFactory;
using namespace HomeWidgets;

// One row of the map table. The row's index becomes the card's mapId, so reordering rows changes
// which map a card stands for. The colour is the base from which the card's face and picture
// gradients are mixed.
struct MapCard {
  const char* title;
  RulerMap rule;
  std::uint32_t icon;
  Vec4 color;
};

// The eighteen maps in list order: position p is played in scene p + 1.
const std::array<MapCard, 18> kMaps = {{
    {"Critter Catch", RulerMap::Hunt, 0xf1b0, Rgb255(88, 204, 72)},
    {"Bomb Bash", RulerMap::Survival, 0xf1e2, Rgb255(255, 120, 60)},
    {"Tile Dash", RulerMap::Race, 0xf11e, Rgb255(56, 150, 255)},
    {"Gem Mine", RulerMap::Hunt, 0xf219, Rgb255(140, 88, 230)},
    {"Monster Run", RulerMap::Race, 0xf188, Rgb255(40, 180, 160)},
    {"Egg Hunt", RulerMap::Hunt, 0xf1fd, Rgb255(255, 200, 40)},
    {"Rust Rumble", RulerMap::Survival, 0xf0ad, Rgb255(200, 110, 70)},
    {"Crown Keeper", RulerMap::Hunt, 0xf091, Rgb255(255, 170, 0)},
    {"Hex Drop", RulerMap::Survival, 0xf1b3, Rgb255(255, 92, 160)},
    {"Candy Blasters", RulerMap::Survival, 0xf05b, Rgb255(230, 70, 110)},
    {"Bean Ball", RulerMap::Team, 0xf1e3, Rgb255(60, 190, 90)},
    {"Sky Sprint", RulerMap::Race, 0xf0c2, Rgb255(90, 170, 255)},
    {"Double Trouble", RulerMap::Survival, 0xf24e, Rgb255(170, 90, 220)},
    {"Cloud Climb", RulerMap::Race, 0xf0c2, Rgb255(70, 200, 230)},
    {"Wall Wobble", RulerMap::Survival, 0xf0c9, Rgb255(240, 130, 50)},
    {"Path Panic", RulerMap::Survival, 0xf018, Rgb255(120, 200, 60)},
    {"Flag Frenzy", RulerMap::Team, 0xf024, Rgb255(230, 60, 60)},
    {"Tower Topple", RulerMap::Final, 0xf1ad, Rgb255(110, 110, 240)},
}};

constexpr Vec2 kCard{460, 620};

// A layer the size of the whole card. It lets presses through, so it can dim or label a card
// without blocking what lies beneath it.
Image* Cover(const std::string& name, RectTransform* card, Vec4 color) {
  RectTransform* r = Rect(name, card, {0, 0}, kCard);
  auto* img = r->gameObject().AddComponent<Image>();
  img->shape = ShapeKind::RoundedRect;
  img->cornerRadius = kPanelRadius;
  img->color = color;
  img->raycastTarget = false;
  return img;
}

MapContent* Card(RectTransform* content, int position) {
  // The position indexes the table without a range check, so it must be from 0 to 17.
  const MapCard& m = kMaps[static_cast<std::size_t>(position)];
  Image* face = Panel("Map" + MapContent::NumberText(position), content, {0, 0}, kCard);
  face->color = Lighter(m.color, 0.35f);
  face->gradientBottom = m.color;
  face->raycastTarget = false;
  RectTransform* card = &face->rect();
  auto* map = card->gameObject().AddComponent<MapContent>();
  map->mapId = position;
  map->mapRuler = m.rule;

  Image* picture = Rect("Avatar", card, {0, 70}, {360, 300})->gameObject().AddComponent<Image>();
  picture->shape = ShapeKind::RoundedRect;
  picture->cornerRadius = 40;
  picture->color = Lighter(m.color, 0.6f);
  picture->gradientBottom = Lighter(m.color, 0.15f);
  picture->gradient = true;
  picture->icon = m.icon;
  picture->iconScale = 0.6f;
  picture->iconColor = kWhite;
  picture->outlineWidth = 5;
  picture->outlineColor = WithAlpha(kInk, 0.5f);
  picture->raycastTarget = false;
  map->avatar = picture;

  RectTransform* badge = Rect("Number", card, {-160, 255}, {120, 120});
  auto* disc = badge->gameObject().AddComponent<Image>();
  disc->shape = ShapeKind::Ellipse;
  disc->color = kGold;
  disc->gradient = true;
  disc->gradientBottom = kOrange;
  disc->outlineWidth = 6;
  disc->outlineColor = kInk;
  disc->raycastTarget = false;
  // The number and rule labels start empty; the card's MapContent gets pointers to them along with
  // mapId and mapRuler.
  map->idMapText = Label(badge, "", 56);
  RectTransform* ribbon = Rect("Rule", card, {0, -240}, {300, 86});
  auto* band = ribbon->gameObject().AddComponent<Image>();
  band->shape = ShapeKind::RoundedRect;
  band->cornerRadius = 43;
  band->color = WithAlpha(kInk, 0.8f);
  band->raycastTarget = false;
  map->roleMapText = Label(ribbon, "", 44, kGold);

  Image* lock = Cover("Lock", card, Vec4{0.08f, 0.05f, 0.16f, 0.78f});
  IconImage(&lock->rect(), Icon::kLock, {0, 170}, 150, kWhite);
  Button* unlock =
      BigButton("UnlockButton", &lock->rect(), "UNLOCK", {0, 20}, kOrange, {340, 120}, Glyph::kVideo);
  map->lockObject = &lock->gameObject();
  map->unlockBtn = unlock;
  // This cover is fully transparent and serves as a holder for the banner. As a child of the lock
  // it can be seen only while the lock is active too, so a coming-soon card must stay locked.
  Image* soon = Cover("ComingSoon", &lock->rect(), Vec4{0, 0, 0, 0});
  // The banner is 480 wide on a 460-wide card, so it sticks out by 10 on either side like a
  // wrapped ribbon.
  RectTransform* banner = Rect("Banner", &soon->rect(), {0, -40}, {kCard.x + 20, 120});
  auto* strip = banner->gameObject().AddComponent<Image>();
  strip->shape = ShapeKind::RoundedRect;
  strip->cornerRadius = 30;
  strip->color = Lighter(kPurple);
  strip->gradient = true;
  strip->gradientBottom = kPurple;
  strip->outlineWidth = 5;
  strip->outlineColor = kInk;
  strip->raycastTarget = false;
  Label(banner, "COMING SOON", 56, kGold);
  soon->gameObject().SetActive(false);
  map->comingSoon = &soon->gameObject();
  // The name draws over the lock's veil, so a locked or coming-soon map still says what it is.
  Caption(card, m.title, {0, -145}, {420, 80}, 52)->transform().parent()->gameObject().SetName("Title");
  return map;
}

UnlockMapPopup* OfferPopup(RectTransform* root) {
  Popup popup = MakePopup("UnlockMapPopup", root, "NEW MAP!", {900, 760});
  auto* offer = popup.root->gameObject().AddComponent<UnlockMapPopup>();
  // Only the frame and style of the picture are set; it gets no icon or map colour, because one
  // popup serves whichever map is on offer. The image is handed over through mapImage.
  Image* picture =
      Rect("MapImage", &popup.panel->rect(), {0, 60}, {420, 340})->gameObject().AddComponent<Image>();
  picture->shape = ShapeKind::RoundedRect;
  picture->cornerRadius = 40;
  picture->gradient = true;
  picture->iconScale = 0.6f;
  picture->outlineWidth = 6;
  picture->outlineColor = kInk;
  picture->raycastTarget = false;
  offer->mapImage = picture;
  Caption(&popup.panel->rect(), "Watch a video to play it now!", {0, -170}, {760, 70}, 44, kInk);
  offer->unlockBtn =
      BigButton("Unlock", &popup.panel->rect(), "UNLOCK", {0, -280}, kOrange, {420, 140}, Glyph::kVideo);
  offer->closebtn = popup.close;
  return offer;
}
}  // namespace

SelectMapManager* Build() {
  RectTransform* root = Layer("MapSelectCanvas", Order::kMapSelect);
  auto* manager = root->gameObject().AddComponent<SelectMapManager>();
  // The screen takes every tap: none may fall through to the home screen's buttons beneath.
  Backdrop(root, Rgb255(120, 96, 240), Rgb255(60, 170, 255))->raycastTarget = true;
  // Anchor and pivot are both the top middle, so -30 is the gap between the screen's top edge and
  // the title's own top edge.
  RectTransform* head = Pinned("Title", root, {0.5f, 1}, {0, -30}, {760, 130});
  auto* ribbon = head->gameObject().AddComponent<Image>();
  ribbon->shape = ShapeKind::RoundedRect;
  ribbon->cornerRadius = 60;
  ribbon->color = Lighter(kPink);
  ribbon->gradient = true;
  ribbon->gradientBottom = kPink;
  ribbon->outlineWidth = kOutline;
  ribbon->outlineColor = kInk;
  ribbon->shadow = true;
  Label(head, "SELECT MAP", 72);

  SnapList* list = CardList("Maps", root, {0, 40}, {1920, 680}, kCard.x);
  // The strip runs from edge to edge on every screen shape, so no card is cut off mid-screen.
  if (auto* strip = list->GetComponent<RectTransform>()) {
    // With the anchors at the parent's left and right edges, sizeDelta.x is added to the parent's
    // width, so 0 means exactly as wide as the canvas: 2400 on a 2400-wide one. Vertically both
    // anchors are at the middle, so 680 stays a plain height. This replaces the 1920 given to
    // CardList.
    strip->SetAnchors({0, 0.5f}, {1, 0.5f});
    strip->SetSizeDelta({0, 680});
    strip->SetAnchoredPosition({0, 40});
  }
  list->spacing = 70;
  for (int p = 0; p < static_cast<int>(kMaps.size()); ++p) Card(list->content.get(), p);
  manager->list = list;

  // The holder does the pinning to the corner, and the button sits at the centre of a holder of
  // its own size.
  RectTransform* back = Pinned("BackHolder", root, {0, 1}, {40, -30}, {130, 130});
  manager->backBtn = RoundButton("Back", back, Glyph::kArrowLeft, {0, 0}, 130, kBlue);
  Button* join = BigButton("Join", Pinned("JoinHolder", root, {0.5f, 0}, {0, 40}, {520, 180}), "JOIN", {0, 0},
                           kGreen, {520, 180}, Icon::kPlay);
  manager->joinBtn = join;
  // The button is 520 wide, so its left edge is at -260 and the hand starts 160 to the left of it,
  // pointing right.
  manager->joinHint =
      Hint(join->gameObject().GetComponent<RectTransform>(), {-420, 0}, Glyph::kHandRight, -174);

  Button* arrow = RoundButton("TutorialArrow", root, Glyph::kArrowRight, {830, 40}, 170, kGold);
  // A canvas of its own with overrideSorting lifts the arrow to order 60, above the tutorial's 50,
  // while it remains a child of this screen. Without the override it would draw at the screen's
  // own order of 20.
  auto* arrowCanvas = arrow->gameObject().AddComponent<Canvas>();
  arrowCanvas->sortingOrder = Order::kRaised;
  arrowCanvas->overrideSorting = true;
  arrow->gameObject().SetActive(false);
  manager->tutorialArrow = arrow;

  std::vector<MapContent*> cards = manager->Cards();
  // Index 1 is the second card, so at least two cards are needed; otherwise unlockHint is left
  // unset.
  if (cards.size() > 1 && cards[1]->unlockBtn) {
    auto* unlockRect = cards[1]->unlockBtn->gameObject().GetComponent<RectTransform>();
    manager->unlockHint = Hint(unlockRect, {-300, 0}, Glyph::kHandRight, -94);
  }
  manager->unlockMapPopup = OfferPopup(root);
  root->gameObject().SetActive(false);
  return manager;
}

}  // namespace wr::MapSelectLayout

/*
 * Small building blocks shared by the home screens: placement helpers, canvases, captions, a
 * tutorial hand, a switch and a tick box. Each creates its objects under the given parent and
 * returns the part a caller needs to adjust or store. The interactive ones put their frontend
 * component on the control itself and hand it the child parts it will move or hide.
 */
#include "content/ui/HomeWidgets.h"

#include "content/ui/UiStyle.h"
#include "frontend/Checkbox.h"
#include "frontend/SettingFeature.h"
#include "frontend/TutorialHand.h"
#include "platform/core/GameObject.h"

namespace wr::HomeWidgets {
using namespace UiStyle;
using namespace UiFactory;

// Anchor and pivot are the same point, so the offset is the gap between matching corners. With
// anchor (1, 1) and offset (-40, -150) the top right corner lies 40 left of and 150 below the
// parent's.
RectTransform* Pinned(const std::string& name, RectTransform* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
  RectTransform* r = RectTransform::Create(name, parent);
  r->SetAnchor(anchor);
  r->SetPivot(anchor);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(offset);
  return r;
}

// Meant for a button added after the containers: from A, SkinShop, Coop, button it makes A,
// button, SkinShop, Coop, so opened screens cover the button. Without a SkinShop child nothing
// moves.
void UnderTheScreens(RectTransform& button, RectTransform& home) {
  const auto& rows = home.transform().children();
  for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    if (rows[static_cast<std::size_t>(i)]->gameObject().name() == "SkinShop") {
      // The move reorders the children being walked, so the loop has to end here.
      button.transform().SetSiblingIndex(i);
      return;
    }
}

Image* Backdrop(RectTransform* parent, Vec4 top, Vec4 bottom) {
  RectTransform* r = RectTransform::Create("Backdrop", parent);
  r->Stretch();
  auto* img = r->gameObject().AddComponent<Image>();
  img->color = top;
  img->gradient = true;
  img->gradientBottom = bottom;
  img->raycastTarget = false;
  return img;
}

Text* Caption(RectTransform* parent, const std::string& text, Vec2 pos, Vec2 size, float fontSize, Vec4 color,
              TextAlign align) {
  Text* t = Label(Rect("Caption", parent, pos, size), text, fontSize, color);
  t->align = align;
  // Dark text sits on light panels and reads best without the dark rim of bright labels.
  if (color.x + color.y + color.z < 1.5f) t->outlineWidth = 0;
  return t;
}

// Returns the canvas's rect, so callers use a layer as a parent like any other rect.
RectTransform* Layer(const std::string& name, int sortingOrder) {
  Canvas* canvas = Canvas::Create(name, sortingOrder);
  canvas->expandToFitReference = true;
  return &canvas->rect();
}

TutorialHand* Hint(RectTransform* control, Vec2 handAt, std::uint32_t handGlyph, float swingToX) {
  // A canvas of its own gives the control a separate sorting order, which lets it be lifted above
  // the tutorial's veil without moving it in the tree.
  auto* raise = control->gameObject().AddComponent<Canvas>();
  raise->sortingOrder = Order::kRaised;
  // The holder carries the resting offset, so the hand's own position starts at zero and can be
  // animated from there.
  RectTransform* holder = Rect("HintHolder", control, handAt, {10, 10});
  RectTransform* hand = Rect("Hand", holder, {0, 0}, {150, 150});
  auto* glyph = hand->gameObject().AddComponent<Image>();
  glyph->icon = handGlyph;
  glyph->iconOnly = true;
  glyph->iconScale = 1;
  glyph->color = kWhite;
  glyph->raycastTarget = false;
  // The shade is a child of the hand, so it follows the swing and is hidden along with it.
  auto* shadow = Rect("Shade", hand, {6, -6}, {150, 150})->gameObject().AddComponent<Image>();
  shadow->icon = handGlyph;
  shadow->iconOnly = true;
  shadow->iconScale = 1;
  shadow->color = WithAlpha(kInk, 0.5f);
  shadow->raycastTarget = false;
  shadow->transform().SetSiblingIndex(0);
  hand->gameObject().SetActive(false);
  auto* hint = control->gameObject().AddComponent<TutorialHand>();
  hint->raise = raise;
  hint->hand = hand;
  hint->moveToX = swingToX;
  return hint;
}

namespace {
RectTransform* Knob(const std::string& name, RectTransform* track, float x, Vec4 color,
                    const std::string& label) {
  RectTransform* k = Rect(name, track, {x, 0}, {110, 84});
  auto* img = k->gameObject().AddComponent<Image>();
  img->shape = ShapeKind::RoundedRect;
  img->cornerRadius = 42;
  img->color = Lighter(color);
  img->gradient = true;
  img->gradientBottom = color;
  img->outlineWidth = 5;
  img->outlineColor = kInk;
  // Taps pass through the knob to the track, which carries the button, so the whole switch
  // responds.
  img->raycastTarget = false;
  Label(k, label, 38);
  return k;
}
}  // namespace

SettingFeature* KnobSwitch(const std::string& name, RectTransform* parent, Vec2 pos) {
  RectTransform* r = Rect(name, parent, pos, {230, 104});
  auto* track = r->gameObject().AddComponent<Image>();
  track->shape = ShapeKind::RoundedRect;
  track->cornerRadius = 52;
  track->color = Rgb255(214, 208, 226);
  track->outlineWidth = 5;
  track->outlineColor = kInk;
  auto* feature = r->gameObject().AddComponent<SettingFeature>();
  feature->btn = r->gameObject().AddComponent<Button>();
  // Each knob rests where the other one slides to, as the switch's animation expects.
  feature->onOb = Knob("On", r, -42.9f, kGreen, "ON");
  feature->offOb = Knob("Off", r, 48.6f, Rgb255(150, 140, 170), "OFF");
  feature->offOb->gameObject().SetActive(false);
  return feature;
}

Checkbox* TickBox(const std::string& name, RectTransform* parent, Vec2 pos) {
  RectTransform* r = Rect(name, parent, pos, {110, 110});
  auto* box = r->gameObject().AddComponent<Image>();
  box->shape = ShapeKind::RoundedRect;
  box->cornerRadius = 24;
  box->color = kWhite;
  box->outlineWidth = 6;
  box->outlineColor = kInk;
  box->shadow = true;
  auto* check = r->gameObject().AddComponent<Checkbox>();
  check->btn = r->gameObject().AddComponent<Button>();
  auto* tick = IconImage(r, Icon::kCheck, {4, 6}, 96, kGreen);
  // Only the tick is handed over, so the box stays visible whatever state the checkbox shows.
  check->checker = &tick->rect();
  return check;
}

}  // namespace wr::HomeWidgets

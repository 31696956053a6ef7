/*
 * Assembles the game's standard widgets from a few low-level pieces. Rect creates a sized, placed
 * object; RoundedFace, Shape and IconImage give it a look; and the larger builders combine these
 * and add the interactive component. Each builder attaches its result under the given parent and
 * returns raw pointers into that tree, so they are good only while the widget exists. Whether an
 * image takes taps is decided piece by piece: decorations switch raycasts off so that the control
 * under them is hit.
 */
#include "content/ui/UiFactory.h"

#include "content/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiMotion.h"
#include "progression/EntryGrid.h"

namespace wr::UiFactory {
using namespace UiStyle;

RectTransform* Rect(const std::string& name, RectTransform* parent, Vec2 pos, Vec2 size) {
  RectTransform* r = RectTransform::Create(name, parent);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(pos);
  return r;
}

// The text goes on a new stretched child and not on the given rect, so a label is moved or resized
// through its parent. Because of shrinkToFit the size is an upper limit: long text gets smaller
// instead of spilling out.
Text* Label(RectTransform* parent, const std::string& text, float size, Vec4 color) {
  RectTransform* r = RectTransform::Create("Label", parent);
  r->Stretch();
  auto* t = r->gameObject().AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->outlineWidth = kLabelOutline;
  t->outlineColor = kInk;
  t->shrinkToFit = true;
  return t;
}

Image* IconImage(RectTransform* parent, std::uint32_t glyph, Vec2 pos, float size, Vec4 color) {
  auto* img = Rect("Icon", parent, pos, {size, size})->gameObject().AddComponent<Image>();
  img->icon = glyph;
  // No face is drawn behind the glyph, so color tints the glyph itself, and a scale of 1 lets it
  // fill the whole square.
  img->iconOnly = true;
  img->iconScale = 1;
  img->color = color;
  img->raycastTarget = false;
  return img;
}

// Shared face of panels, buttons and ribbons, so a change here reaches all of them. The given
// color ends up at the bottom of the gradient with a lighter tone above it. Raycasts are left as
// they are, unlike in Shape, because buttons need this face to be hit.
static Image* RoundedFace(RectTransform* r, Vec4 color, float radius) {
  auto* img = r->gameObject().AddComponent<Image>();
  img->shape = ShapeKind::RoundedRect;
  img->cornerRadius = radius;
  img->color = Lighter(color);
  img->gradient = true;
  img->gradientBottom = color;
  img->outlineWidth = kOutline;
  img->outlineColor = kInk;
  img->shadow = true;
  img->shadowOffset = {0, -12};
  return img;
}

// A plain shape that lets clicks through to what lies under it.
Image* Shape(RectTransform* parent, const std::string& name, Vec2 pos, Vec2 size, ShapeKind shape,
             Vec4 color) {
  auto* img = Rect(name, parent, pos, size)->gameObject().AddComponent<Image>();
  img->shape = shape;
  img->color = color;
  img->raycastTarget = false;
  return img;
}

// Fills an object that already exists instead of making one, which suits template builders that
// are handed their root. The rect is added first because the inner panel is parented to it.
ShopEntry ShopEntryFrame(GameObject& root, Vec2 size) {
  auto* r = root.AddComponent<RectTransform>();
  r->SetSizeDelta(size);
  Image* banner = root.AddComponent<Image>();
  banner->shape = ShapeKind::RoundedRect;
  banner->cornerRadius = 32;
  banner->color = Rgb255(176, 170, 196);
  banner->outlineWidth = kOutline;
  banner->outlineColor = kInk;
  banner->shadow = true;
  banner->shadowOffset = {0, -10};
  // For a 236 by 300 card the inner panel is 208 by 260. Raised by 6, it leaves a margin of 14 at
  // the sides and top and 26 at the bottom.
  Image* grow =
      Shape(r, "BannerGrow", {0, 6}, size - Vec2{28, 40}, ShapeKind::RoundedRect, Rgb255(214, 210, 228));
  grow->cornerRadius = 22;
  return {r, banner, grow};
}

RectTransform* ShopPanel(const std::string& name, RectTransform* parent) {
  RectTransform* p = &Panel(name, parent, {1218, -90}, kShopPanelSize)->rect();
  // With the pivot at 0.3 of the 830 width, 249 units lie to the left of it and 581 to the right.
  // Parked at 1218 the panel starts at 969; open at 369 it spans 120 to 950. A centred pivot would
  // let it reach in to 803 when parked.
  p->SetPivot({0.3f, 0.5f});
  // Set a second time because Panel placed the rect by its old pivot; the position has to refer to
  // the new one.
  p->SetAnchoredPosition({1218, -90});
  return p;
}

FilterUnlock OwnedOnlyFilter(RectTransform* panel) {
  Button* filter = BigButton("Filter", panel, "OWNED ONLY",
                             {-kShopPanelSize.x / 2 + 230, kShopPanelSize.y / 2 - 130}, kBlue, {400, 100});
  RectTransform* fr = filter->gameObject().GetComponent<RectTransform>();
  // BigButton was called without an icon, so its first child is the "Text" rect. With an icon the
  // first child would be the glyph, and this code would move that instead.
  if (auto* text = fr->transform().children().front()->gameObject().GetComponent<RectTransform>()) {
    // The sizes are relative to the stretched parent: 400 - 150 leaves 250 for the text, and the
    // shift of 50 makes it span -75 to 175. The box takes -172 to -108, so the two stay apart.
    text->SetSizeDelta({-150, -24});
    text->SetAnchoredPosition({50, 0});
  }
  Image* box = Shape(fr, "Box", {-140, 0}, {64, 64}, ShapeKind::RoundedRect, kWhite);
  box->cornerRadius = 14;
  box->outlineWidth = 5;
  box->outlineColor = kInk;
  // The tick is returned as an object, so the filter can show or hide it without touching the box
  // around it.
  return {filter, &IconImage(&box->rect(), Icon::kCheck, {0, 0}, 50, kGreen)->gameObject()};
}

RectTransform* ShopEntryList(RectTransform* panel, Vec4 wellColor) {
  RectTransform* view = Rect("List", panel, {0, -10}, {kShopPanelSize.x - 40, kShopPanelSize.y - 390});
  Image* well = view->gameObject().AddComponent<Image>();
  well->shape = ShapeKind::RoundedRect;
  well->cornerRadius = 24;
  well->color = wellColor;
  // The mask and the scroll component sit on the well itself, so entries are clipped to the same
  // rect that scrolls them.
  view->gameObject().AddComponent<Mask>();
  auto* scroll = view->gameObject().AddComponent<ScrollList>();
  RectTransform* content = RectTransform::Create("Content", view);
  // Anchor and pivot are both at the top centre, so as the content gets taller it extends
  // downwards and its first row stays at the top, 16 below the edge. The height starts at zero.
  content->SetAnchor({0.5f, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({kShopPanelSize.x - 60, 0});
  content->SetAnchoredPosition({0, -16});
  auto* grid = content->gameObject().AddComponent<EntryGrid>();
  // Three cards of 236 take 708 of the content's 770 units, which leaves 62 for the spacing. A
  // wider card or a fourth column needs a wider panel.
  grid->columns = 3;
  grid->cellSize = kShopEntrySize;
  scroll->content = content;
  return content;
}

Text* TitleRibbon(RectTransform* parent, const std::string& text, Vec2 pos, Vec2 size, Vec4 color) {
  RectTransform* head = Rect("Title", parent, pos, size);
  RoundedFace(head, color, 40);
  return Label(head, text, 60);
}

void SkyBackdrop(RectTransform* root) {
  RectTransform* sky = RectTransform::Create("Sky", root);
  sky->Stretch();
  auto* img = sky->gameObject().AddComponent<Image>();
  img->color = Rgb255(120, 200, 255);
  img->gradient = true;
  img->gradientBottom = Rgb255(200, 170, 255);
  // The sky covers the whole parent, so with raycasts on it could take taps meant for something
  // behind it.
  img->raycastTarget = false;
}

Image* Panel(const std::string& name, RectTransform* parent, Vec2 pos, Vec2 size) {
  Image* img = RoundedFace(Rect(name, parent, pos, size), kPanel, kPanelRadius);
  // RoundedFace would lighten the cream and use the general rim, so these lines must follow it to
  // put the panel's own colors in place.
  img->color = kPanel;
  img->gradientBottom = Darker(kPanel, 0.06f);
  img->outlineColor = kPanelEdge;
  img->shadowOffset = {0, -18};
  return img;
}

Button* BigButton(const std::string& name, RectTransform* parent, const std::string& label, Vec2 pos,
                  Vec4 color, Vec2 size, std::uint32_t icon) {
  RectTransform* r = Rect(name, parent, pos, size);
  RoundedFace(r, color, kButtonRadius);
  auto* b = r->gameObject().AddComponent<Button>();
  RectTransform* text = RectTransform::Create("Text", r);
  // Leaves 16 on each side. The icon branch below keeps the same vertical inset through its -32
  // and changes the horizontal one.
  text->Stretch(16);
  // Zero means no icon, and the label then keeps the full width.
  if (icon) {
    float iconSize = size.y * 0.5f;
    IconImage(r, icon, {-size.x / 2 + iconSize * 0.5f + 36, 0}, iconSize, kWhite);
    // At the default 420 by 150 the icon is 75 wide and spans -174 to -99. The text gets 420 - 147
    // = 273 units, shifted by 55.5, so it spans -81 to 192: a gap of 18 to the icon and 18 to the
    // right edge.
    text->SetSizeDelta({-iconSize - 72, -32});
    text->SetAnchoredPosition({iconSize / 2 + 18, 0});
  }
  // Low buttons get a smaller label: at a height of 100 the limit is 45, or kLabelSize if that is
  // less.
  Label(text, label, std::min(kLabelSize, size.y * 0.45f));
  return b;
}

Button* RoundButton(const std::string& name, RectTransform* parent, std::uint32_t icon, Vec2 pos, float size,
                    Vec4 color) {
  RectTransform* r = Rect(name, parent, pos, {size, size});
  Image* face = RoundedFace(r, color, size / 2);
  face->shape = ShapeKind::Ellipse;
  // The face draws the glyph itself, so this button has no child objects, unlike BigButton.
  face->icon = icon;
  face->iconScale = 0.5f;
  return r->gameObject().AddComponent<Button>();
}

Text* CurrencyPill(const std::string& name, RectTransform* parent, std::uint32_t icon, Vec4 iconColor,
                   const std::string& value, Vec2 offsetFromTopRight) {
  constexpr Vec2 kSize{300, 90};
  RectTransform* r = RectTransform::Create(name, parent);
  // Anchor and pivot share the top-right corner, so an offset of zero puts the pill exactly in the
  // corner and negative values move it inwards.
  r->SetAnchor({1, 1});
  r->SetPivot({1, 1});
  r->SetSizeDelta(kSize);
  r->SetAnchoredPosition(offsetFromTopRight);
  auto* pill = r->gameObject().AddComponent<Image>();
  pill->shape = ShapeKind::RoundedRect;
  pill->cornerRadius = kSize.y / 2;
  pill->color = Vec4{0.12f, 0.08f, 0.22f, 0.75f};
  pill->outlineWidth = 4;
  pill->outlineColor = Vec4{1, 1, 1, 0.35f};
  // The badge is centred at -105 and is 106 across, so it stands 8 out over the pill's left, top
  // and bottom edges. The number's rect starts at -50, just past the badge's right edge at -52.
  RectTransform* badge = Rect("Badge", r, {-kSize.x / 2 + kSize.y / 2, 0}, {kSize.y + 16, kSize.y + 16});
  auto* disc = badge->gameObject().AddComponent<Image>();
  disc->shape = ShapeKind::Ellipse;
  disc->color = Lighter(iconColor, 0.15f);
  disc->gradient = true;
  disc->gradientBottom = Darker(iconColor, 0.15f);
  disc->outlineWidth = 4;
  disc->outlineColor = kInk;
  disc->icon = icon;
  disc->iconScale = 0.55f;
  disc->raycastTarget = false;
  RectTransform* num = Rect("Value", r, {kSize.y / 2, 0}, {kSize.x - kSize.y - 20, kSize.y});
  Text* t = Label(num, value, 48);
  // Replaces the name "Label" that Label gives its object; code that looks the number up by name
  // depends on it.
  t->gameObject().SetName("ValueText");
  return t;
}

Popup MakePopup(const std::string& name, RectTransform* parent, const std::string& title, Vec2 size) {
  RectTransform* veil = RectTransform::Create(name, parent);
  veil->Stretch();
  // Raycasts stay on for this image, which is how the veil keeps taps from reaching the screen
  // underneath.
  auto* shade = veil->gameObject().AddComponent<Image>();
  shade->color = kVeil;
  Image* panel = Panel("Panel", veil, {0, 0}, size);
  // The ribbon rises 40 above the panel's top edge. It covers 70% of the width while the close
  // button starts 117 from the right edge, so the two stay apart on panels at least 780 wide.
  RectTransform* head = Rect("Title", &panel->rect(), {0, size.y / 2 - 20}, {size.x * 0.7f, 120});
  Image* ribbon = RoundedFace(head, kPink, 40);
  ribbon->raycastTarget = false;
  Label(head, title, 60);
  Button* close = RoundButton("Close", &panel->rect(), Icon::kClose, CloseCorner(size), 110, kPink);
  GameObject* veilObj = &veil->gameObject();
  // Closing hides the veil and with it everything inside; nothing is destroyed, so the same popup
  // can be shown again. The captured pointer is the button's own ancestor.
  close->AddListener([veilObj] { veilObj->SetActive(false); });
  veil->gameObject().SetActive(false);
  return {veil, panel, close};
}

void ShowPopup(const Popup& popup) {
  popup.root->gameObject().SetActive(true);
  // The pop plays on the panel alone, so the veil covers the screen at full size from the start.
  UiMotion::Pop(popup.panel->transform());
}

Toggle* Switch(const std::string& name, RectTransform* parent, Vec2 pos, bool on) {
  RectTransform* r = Rect(name, parent, pos, {180, 96});
  auto* track = r->gameObject().AddComponent<Image>();
  track->shape = ShapeKind::RoundedRect;
  track->cornerRadius = 48;
  track->color = Rgb255(200, 196, 210);
  track->outlineWidth = 5;
  track->outlineColor = kInk;
  RectTransform* onFace = RectTransform::Create("On", r);
  onFace->Stretch();
  auto* green = onFace->gameObject().AddComponent<Image>();
  green->shape = ShapeKind::RoundedRect;
  green->cornerRadius = 48;
  green->color = kGreen;
  green->raycastTarget = false;
  // This knob is a child of the "On" face, so the green and the right-hand knob appear and vanish
  // together. A width of 76 centred at 42 ends at 80, 10 short of the track's edge, the same gap
  // as above and below.
  auto* knobOn = Rect("Knob", onFace, {42, 0}, {76, 76})->gameObject().AddComponent<Image>();
  knobOn->shape = ShapeKind::Ellipse;
  knobOn->raycastTarget = false;
  auto* knobOff = Rect("KnobOff", r, {-42, 0}, {76, 76})->gameObject().AddComponent<Image>();
  knobOff->shape = ShapeKind::Ellipse;
  knobOff->raycastTarget = false;
  auto* t = r->gameObject().AddComponent<Toggle>();
  t->checkmark = &onFace->gameObject();
  // Must follow the checkmark assignment, so that the starting state is applied to the "On" face.
  t->SetIsOn(on, false);
  return t;
}

InputField* TextField(const std::string& name, RectTransform* parent, Vec2 pos, Vec2 size,
                      const std::string& placeholder, int maxLength) {
  RectTransform* r = Rect(name, parent, pos, size);
  auto* box = r->gameObject().AddComponent<Image>();
  box->shape = ShapeKind::RoundedRect;
  box->cornerRadius = 28;
  box->color = kWhite;
  box->outlineWidth = 5;
  box->outlineColor = kInk;
  auto* field = r->gameObject().AddComponent<InputField>();
  // Typed text and placeholder come from the same helper, so they share inset, size and alignment
  // and the hint stands exactly where typing begins. It captures by reference, which is fine
  // because it is called only within this function.
  auto makeText = [&](const char* n, Vec4 color) {
    RectTransform* t = RectTransform::Create(n, r);
    t->Stretch(28);
    auto* text = t->gameObject().AddComponent<Text>();
    text->fontSize = size.y * 0.45f;
    text->align = TextAlign::Left;
    text->color = color;
    return text;
  };
  field->textComponent = makeText("Text", kInk);
  field->placeholder = makeText("Placeholder", Rgb255(150, 140, 170));
  field->placeholder->text = placeholder;
  field->characterLimit = maxLength;
  return field;
}

Joystick* Stick(RectTransform* parent, Vec2 offsetFromBottomLeft, float size) {
  RectTransform* r = RectTransform::Create("Joystick", parent);
  r->SetAnchor({0, 0});
  r->SetSizeDelta({size, size});
  // Half the size is added so that the offset measures to the ring's lower-left corner, not its
  // centre. With a size of 320 and an offset of 40, 40 the centre lands at 200, 200.
  r->SetAnchoredPosition(offsetFromBottomLeft + Vec2{size / 2, size / 2});
  auto* ring = r->gameObject().AddComponent<Image>();
  ring->shape = ShapeKind::Ellipse;
  ring->color = Vec4{1, 1, 1, 0.25f};
  ring->outlineWidth = 6;
  ring->outlineColor = Vec4{1, 1, 1, 0.6f};
  auto* stick = r->gameObject().AddComponent<Joystick>();
  RectTransform* handle = Rect("Handle", r, {0, 0}, {size * 0.42f, size * 0.42f});
  auto* knob = handle->gameObject().AddComponent<Image>();
  knob->shape = ShapeKind::Ellipse;
  knob->color = kWhite;
  knob->gradient = true;
  knob->gradientBottom = Rgb255(210, 214, 235);
  knob->shadow = true;
  // The ring is the touch area; with raycasts off here, a drag that starts on the knob still
  // reaches the ring's Joystick.
  knob->raycastTarget = false;
  stick->handle = handle;
  stick->handleRange = 0.6f;
  return stick;
}

SnapList* CardList(const std::string& name, RectTransform* parent, Vec2 pos, Vec2 size, float cardWidth) {
  RectTransform* r = Rect(name, parent, pos, size);
  auto* hit = r->gameObject().AddComponent<Image>();
  // Zero alpha hides the image but raycasts are left on, so drags between the cards are still
  // caught.
  hit->color = Vec4{0, 0, 0, 0};  // an invisible drag area over the whole strip
  r->gameObject().AddComponent<Mask>();
  auto* list = r->gameObject().AddComponent<SnapList>();
  list->content = RectTransform::Create("Content", r);
  list->cardWidth = cardWidth;
  return list;
}

}  // namespace wr::UiFactory

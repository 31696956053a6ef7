#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SnapList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progression/FilterUnlock.h"

namespace wr::UiFactory {

// Builders of the game's standard widgets in the shared look. Positions and sizes are
// reference units, anchored at the parent's centre unless said otherwise.

RectTransform* Rect(const std::string& name, RectTransform* parent, Vec2 pos, Vec2 size);
// A bold outlined label filling its parent.
Text* Label(RectTransform* parent, const std::string& text, float size = 64, Vec4 color = {1, 1, 1, 1});
Image* IconImage(RectTransform* parent, std::uint32_t glyph, Vec2 pos, float size, Vec4 color);
// A sky gradient over the whole screen, standing in for the 3D view behind a screen.
void SkyBackdrop(RectTransform* root);
// A rounded cream panel with a dark rim and a drop shadow.
Image* Panel(const std::string& name, RectTransform* parent, Vec2 pos, Vec2 size);
// A plain decorative shape (clicks pass through it).
Image* Shape(RectTransform* parent, const std::string& name, Vec2 pos, Vec2 size, ShapeKind shape,
             Vec4 color);
// The card of a shop grid entry: its rect, the outlined banner and the inner panel that lights
// up when the entry is chosen.
struct ShopEntry {
  RectTransform* rect;
  Image* banner;
  Image* grow;
};
ShopEntry ShopEntryFrame(GameObject& root, Vec2 size);
// The skin and pet shops share one panel and card size: the pet shop slides over the skin shop.
inline constexpr Vec2 kShopPanelSize{830, 880};
// Where a panel's round close button (110 across) sits: inside its top-right corner, so it
// never hangs over the panel's or the screen's edge.
constexpr Vec2 CloseCorner(Vec2 panelSize) { return panelSize / 2.f - Vec2{62, 62}; }
inline constexpr Vec2 kShopEntrySize{236, 300};
// A shop panel parked off screen to the right; the shop slides it between x 1218 (parked) and
// 369 (open), and its pivot keeps it wholly off screen when parked and inside it when open.
RectTransform* ShopPanel(const std::string& name, RectTransform* parent);
// The "OWNED ONLY" checkbox at the panel's top left: the button and its tick.
FilterUnlock OwnedOnlyFilter(RectTransform* panel);
// The scrolling, masked three-column grid of a shop panel; returns the rect its entries go in.
RectTransform* ShopEntryList(RectTransform* panel, Vec4 wellColor);
// The rounded, outlined title ribbon at the top of a screen's panel.
Text* TitleRibbon(RectTransform* parent, const std::string& text, Vec2 pos, Vec2 size, Vec4 color);
// The big rounded button: gradient face, dark rim, drop shadow, outlined label, optional icon
// to the left of the label.
Button* BigButton(const std::string& name, RectTransform* parent, const std::string& label, Vec2 pos,
                  Vec4 color, Vec2 size = {420, 150}, std::uint32_t icon = 0);
// A round icon button (close, settings).
Button* RoundButton(const std::string& name, RectTransform* parent, std::uint32_t icon, Vec2 pos, float size,
                    Vec4 color);
// A currency pill (coins, gems, tickets, crowns) anchored to the parent's top-right corner;
// its number is the child "Value".
Text* CurrencyPill(const std::string& name, RectTransform* parent, std::uint32_t icon, Vec4 iconColor,
                   const std::string& value, Vec2 offsetFromTopRight);
// A popup: a full-screen veil that swallows taps and a panel with a title and a close button
// (which hides it). Hidden until ShowPopup.
struct Popup {
  RectTransform* root;  // the veil
  Image* panel;
  Button* close;
};
Popup MakePopup(const std::string& name, RectTransform* parent, const std::string& title, Vec2 size);
// Shows the popup with the shared pop.
void ShowPopup(const Popup& popup);
Toggle* Switch(const std::string& name, RectTransform* parent, Vec2 pos, bool on);
InputField* TextField(const std::string& name, RectTransform* parent, Vec2 pos, Vec2 size,
                      const std::string& placeholder, int maxLength);
Joystick* Stick(RectTransform* parent, Vec2 offsetFromBottomLeft, float size = 320);
// A snapping card list; add cards under `list->content`.
SnapList* CardList(const std::string& name, RectTransform* parent, Vec2 pos, Vec2 size, float cardWidth);

}  // namespace wr::UiFactory

#pragma once
#include <cstdint>
#include <string>

#include "content/ui/UiFactory.h"

namespace wr {
class Checkbox;
class SettingFeature;
class TutorialHand;
}  // namespace wr

// Widgets the front-end screens share, built from the shared look.
namespace wr::HomeWidgets {

namespace Glyph {
inline constexpr std::uint32_t kPencil = 0xf040;
inline constexpr std::uint32_t kArrowLeft = 0xf060;
inline constexpr std::uint32_t kArrowRight = 0xf061;
inline constexpr std::uint32_t kHandRight = 0xf0a4;
inline constexpr std::uint32_t kHandUp = 0xf0a6;
inline constexpr std::uint32_t kVideo = 0xf03d;
inline constexpr std::uint32_t kList = 0xf0ae;
inline constexpr std::uint32_t kGamepad = 0xf11b;
inline constexpr std::uint32_t kInfo = 0xf05a;
inline constexpr std::uint32_t kShield = 0xf132;
inline constexpr std::uint32_t kPower = 0xf011;
inline constexpr std::uint32_t kSpinner = 0xf110;
inline constexpr std::uint32_t kMusic = 0xf001;
inline constexpr std::uint32_t kVolume = 0xf028;
inline constexpr std::uint32_t kTag = 0xf02b;
inline constexpr std::uint32_t kBolt = 0xf0e7;
inline constexpr std::uint32_t kGift = 0xf06b;
inline constexpr std::uint32_t kDownload = 0xf019;
inline constexpr std::uint32_t kPaw = 0xf1b0;
inline constexpr std::uint32_t kGlobe = 0xf0ac;
inline constexpr std::uint32_t kClock = 0xf017;
}  // namespace Glyph

// A rect tied to a point of its parent (anchor and pivot both at `anchor`, 0..1).
RectTransform* Pinned(const std::string& name, RectTransform* parent, Vec2 anchor, Vec2 offset, Vec2 size);
// Moves a home button built after the screens' containers under them, with the other home
// buttons, so the shops and the quests open over it.
void UnderTheScreens(RectTransform& button, RectTransform& home);
// A full-size vertical gradient that lets taps through.
Image* Backdrop(RectTransform* parent, Vec4 top, Vec4 bottom);
// A label of its own size at `pos`.
Text* Caption(RectTransform* parent, const std::string& text, Vec2 pos, Vec2 size, float fontSize,
              Vec4 color = {1, 1, 1, 1}, TextAlign align = TextAlign::Center);
// A root canvas in the front end's drawing order.
RectTransform* Layer(const std::string& name, int sortingOrder);
// Lifts `control` above the tutorial overlay when its hint is on, with a hand at `handAt`
// (control-local) that swings to `swingToX` within its holder.
TutorialHand* Hint(RectTransform* control, Vec2 handAt, std::uint32_t handGlyph, float swingToX);
// The music and effects switch: an "ON" and an "OFF" knob on a track.
SettingFeature* KnobSwitch(const std::string& name, RectTransform* parent, Vec2 pos);
// A tick box.
Checkbox* TickBox(const std::string& name, RectTransform* parent, Vec2 pos);

// Drawing order of the front end's canvases.
namespace Order {
inline constexpr int kHome = 0;
inline constexpr int kMapSelect = 20;
inline constexpr int kRank = 25;
inline constexpr int kPopups = 30;
inline constexpr int kTutorial = 50;
inline constexpr int kFirstLaunchHint = 55;  // over the tutorial's veil, which would make it deaf
inline constexpr int kRaised = 60;
inline constexpr int kToast = 80;
inline constexpr int kLoading = 90;
inline constexpr int kAd = 95;
}  // namespace Order

}  // namespace wr::HomeWidgets

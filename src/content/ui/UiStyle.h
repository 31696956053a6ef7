#pragma once
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/ui/UiColor.h"

namespace wr::UiStyle {

// The game's look: candy colours, chunky rounded shapes, dark outlines on bold labels.
inline const Vec4 kGold = Rgb255(255, 235, 4);  // the local player's highlight
inline const Vec4 kGreen = Rgb255(88, 204, 72);
inline const Vec4 kBlue = Rgb255(56, 150, 255);
inline const Vec4 kPink = Rgb255(255, 92, 160);
inline const Vec4 kOrange = Rgb255(255, 160, 40);
inline const Vec4 kPurple = Rgb255(140, 88, 230);
inline const Vec4 kPanel = Rgb255(255, 250, 240);
inline const Vec4 kPanelEdge = Rgb255(60, 44, 96);
inline const Vec4 kInk = Rgb255(46, 32, 74);  // outlines and dark text
inline const Vec4 kWhite{1, 1, 1, 1};
inline const Vec4 kVeil{0.05f, 0.03f, 0.12f, 0.6f};

inline constexpr float kButtonRadius = 36;
inline constexpr float kPanelRadius = 48;
inline constexpr float kOutline = 6;
inline constexpr float kLabelOutline = 4;
inline constexpr Vec2 kBigButton{420, 150};  // nothing smaller than a thumb
inline constexpr float kLabelSize = 64;

// Font Awesome 4 glyphs the screens use.
namespace Icon {
inline constexpr std::uint32_t kCoin = 0xf155;  // dollar
inline constexpr std::uint32_t kGem = 0xf219;   // diamond
inline constexpr std::uint32_t kTicket = 0xf145;
inline constexpr std::uint32_t kTrophy = 0xf091;  // crowns (FA4 has no crown)
inline constexpr std::uint32_t kPlay = 0xf04b;
inline constexpr std::uint32_t kStar = 0xf005;
inline constexpr std::uint32_t kCog = 0xf013;
inline constexpr std::uint32_t kClose = 0xf00d;
inline constexpr std::uint32_t kCheck = 0xf00c;
inline constexpr std::uint32_t kLock = 0xf023;
inline constexpr std::uint32_t kUser = 0xf007;
inline constexpr std::uint32_t kShop = 0xf07a;
}  // namespace Icon

// A lighter shade for the top of a gradient.
inline Vec4 Lighter(Vec4 c, float by = 0.25f) { return glm::mix(c, Vec4{1, 1, 1, c.w}, by); }
inline Vec4 Darker(Vec4 c, float by = 0.3f) { return glm::mix(c, Vec4{0, 0, 0, c.w}, by); }

}  // namespace wr::UiStyle

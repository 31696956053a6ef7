#pragma once
#include <array>
#include <cstdint>

namespace wr {

class GameObject;

// The chat icons, in picker order: Font Awesome glyphs.
inline constexpr std::array<std::uint32_t, 6> kChatIconGlyphs = {
    0xf118,  // smile
    0xf599,  // laugh
    0xf004,  // heart
    0xf164,  // thumbs up
    0xf556,  // angry
    0xf119,  // frown
};

// The bubble over a participant's head that shows a picked chat icon: a white round bubble
// on the match canvas that follows the head, hidden until an icon shows.
void BuildChatBubble(GameObject& root);

}  // namespace wr

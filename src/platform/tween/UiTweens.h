#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace wr {

class Graphic;
class Image;
class RectTransform;
class Slider;
class Text;

// Tweens of widget values; like the transform tweens they die with their widget.
namespace Tweens {

Tween Fill(Image& image, float amount, float duration);
Tween Color(Graphic& graphic, Vec4 color, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
// The text counts in whole numbers from `from` to `to`.
Tween Counter(Text& text, int from, int to, float duration);
// Types `text` into the label one code point at a time.
Tween TypeText(Text& label, std::string text, float duration);
Tween AnchorPos(RectTransform& rect, Vec2 position, float duration);
Tween SizeDelta(RectTransform& rect, Vec2 size, float duration);
Tween SliderValue(Slider& slider, float value, float duration);

}  // namespace Tweens
}  // namespace wr

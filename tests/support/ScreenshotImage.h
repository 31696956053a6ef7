#pragma once
// A screenshot read back for pixel checks of what a person sees.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Overlay2D.h"  // Rect2D

namespace wr::test {

struct ScreenshotImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  // Empty (width 0) when the file cannot be read.
  static ScreenshotImage Load(const std::string& path);
  Vec3 At(int x, int y) const;  // sRGB in 0..1
  // Average colour of a (2r+1)² square around a pixel, clipped to the image.
  Vec3 Around(Vec2 p, int r = 3) const;
  // Mean squared colour step between horizontal neighbours inside [from, to): how crisp the
  // edges there are (a blurrier picture of the same thing scores lower).
  float EdgeEnergy(Vec2 from, Vec2 to) const;
  // Share of the pixels of a screen rect (clipped to the image) whose colour passes `test`.
  template <class Test>
  float Share(const Rect2D& r, Test test) const {
    int hits = 0, total = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x, ++total)
        if (x >= 0 && y >= 0 && x < width && y < height && test(At(x, y))) ++hits;
    return total ? static_cast<float>(hits) / static_cast<float>(total) : 0;
  }
};

float Luminance(Vec3 c);
// Hue in degrees and saturation of an sRGB colour.
Vec2 HueSaturation(Vec3 c);
// A saturated colour (saturation above 0.35) with its hue in [lo, hi] degrees.
bool IsHue(Vec3 c, float lo, float hi);
// The hue range of the interface's green buttons and ribbons.
inline constexpr float kGreenLo = 85, kGreenHi = 140;

}  // namespace wr::test

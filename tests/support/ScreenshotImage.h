#pragma once
// A screenshot read back for pixel checks of what a person sees.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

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
};

float Luminance(Vec3 c);
// Hue in degrees and saturation of an sRGB colour.
Vec2 HueSaturation(Vec3 c);
// A saturated colour (saturation above 0.35) with its hue in [lo, hi] degrees.
bool IsHue(Vec3 c, float lo, float hi);

}  // namespace wr::test

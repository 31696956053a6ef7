/*
 * Decodes a screenshot into RGBA bytes and measures colour and sharpness on it. The region
 * measures read their pixels through At, and the free functions turn colours into brightness or
 * hue for threshold checks. stb_image is compiled in here as static functions, so its symbols stay
 * private to this source file.
 */
#include "support/ScreenshotImage.h"

#include <algorithm>
#include <cmath>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace wr::test {

ScreenshotImage ScreenshotImage::Load(const std::string& path) {
  ScreenshotImage img;
  int channels = 0;
  // Asking for 4 channels gives the same pixel layout for any file, which the index in At relies
  // on.
  std::uint8_t* data = stbi_load(path.c_str(), &img.width, &img.height, &channels, 4);
  if (!data) return img;
  img.rgba.assign(data, data + static_cast<std::size_t>(img.width) * img.height * 4);
  stbi_image_free(data);
  return img;
}

Vec3 ScreenshotImage::At(int x, int y) const {
  // There is no bounds check here, so callers must clip x and y first.
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return Vec3(p[0], p[1], p[2]) / 255.f;
}

Vec3 ScreenshotImage::Around(Vec2 p, int r) const {
  Vec3 sum(0);
  int n = 0;
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x) {
      const int px = static_cast<int>(p.x) + x, py = static_cast<int>(p.y) + y;
      if (px < 0 || py < 0 || px >= width || py >= height) continue;
      sum += At(px, py);
      ++n;
    }
  return n ? sum / static_cast<float>(n) : Vec3(0);
}

float ScreenshotImage::EdgeEnergy(Vec2 from, Vec2 to) const {
  const int x0 = std::max(0, static_cast<int>(from.x)), y0 = std::max(0, static_cast<int>(from.y));
  // The last column is left out because each step reads x + 1: in an image 100 wide the last pair
  // is 98 and 99.
  const int x1 = std::min(width - 1, static_cast<int>(to.x)), y1 = std::min(height, static_cast<int>(to.y));
  float sum = 0;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Vec3 step = At(x + 1, y) - At(x, y);
      sum += glm::dot(step, step);
      ++n;
    }
  return n ? sum / static_cast<float>(n) : 0;
}

float Luminance(Vec3 c) { return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z; }

Vec2 HueSaturation(Vec3 c) {
  const float r = c.x, g = c.y, b = c.z;
  const float hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
  // Greys have no hue, and leaving here also keeps black from dividing by a zero maximum.
  if (d < 1e-5f) return {0, 0};
  // The strongest channel sets the base angle of 0, 120 or 240 degrees. For (1, 0, 0.5) this gives
  // -0.5, so -30, which wraps to 330.
  float h = hi == r ? std::fmod((g - b) / d, 6.f) : hi == g ? (b - r) / d + 2 : (r - g) / d + 4;
  h *= 60;
  return {h < 0 ? h + 360 : h, d / hi};
}

bool IsHue(Vec3 c, float lo, float hi) {
  const Vec2 hs = HueSaturation(c);
  return hs.y > 0.35f && hs.x >= lo && hs.x <= hi;
}

}  // namespace wr::test

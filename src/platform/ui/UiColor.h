#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace wr {

// UI colours are Vec4 RGBA fractions; Rgb255 reads the usual 0..255 notation.
inline Vec4 Rgb255(int r, int g, int b, int a = 255) { return Vec4{r, g, b, a} / 255.f; }
inline Vec4 WithAlpha(Vec4 c, float a) { return {c.x, c.y, c.z, a}; }
// Packs to the overlay's 0xAABBGGRR.
std::uint32_t PackColor(Vec4 c);

}  // namespace wr

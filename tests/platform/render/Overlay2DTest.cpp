#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/render/Overlay2D.h"

namespace wr {
namespace {

constexpr std::uint32_t kOverlayTestIndices[] = {0, 1, 2, 0, 2, 3};

// A screen-sized quad whose corners carry the given alphas.
std::vector<Vertex2D> QuadWithAlphas(std::uint32_t a0, std::uint32_t a1, std::uint32_t a2, std::uint32_t a3) {
  const std::uint32_t white = 0x00FFFFFFu;
  return {{{0, 0}, {0, 0}, white | (a0 << 24)},
          {{1280, 0}, {1, 0}, white | (a1 << 24)},
          {{1280, 720}, {1, 1}, white | (a2 << 24)},
          {{0, 720}, {0, 1}, white | (a3 << 24)}};
}

struct AlphaCase {
  std::uint32_t alphas[4];
  bool drawn;
};

TEST(Overlay2D, LeavesOutOnlyShapesTransparentAtEveryCorner) {
  const AlphaCase cases[] = {
      {{0, 0, 0, 0}, false},  // a hidden full-screen panel
      {{255, 255, 255, 255}, true},
      {{0, 0, 0, 1}, true},      // one faint corner still tints part of the quad
      {{0, 255, 0, 255}, true},  // a feather ring: transparent outside, opaque inside
  };
  for (const AlphaCase& c : cases) {
    Overlay2D overlay;
    const auto quad = QuadWithAlphas(c.alphas[0], c.alphas[1], c.alphas[2], c.alphas[3]);
    overlay.AddTriangles(quad.data(), quad.size(), kOverlayTestIndices, 6);
    EXPECT_EQ(overlay.indices().size(), c.drawn ? 6u : 0u) << c.alphas[3];
    EXPECT_EQ(overlay.commands().size(), c.drawn ? 1u : 0u) << c.alphas[3];
  }
}

// A 100-pixel square at `corner`, opaque.
std::vector<Vertex2D> SquareAt(Vec2 corner) {
  const std::uint32_t opaque = 0xFFFFFFFFu;
  return {{corner, {0, 0}, opaque},
          {corner + Vec2{100, 0}, {1, 0}, opaque},
          {corner + Vec2{100, 100}, {1, 1}, opaque},
          {corner + Vec2{0, 100}, {0, 1}, opaque}};
}

struct PlaceCase {
  Vec2 corner;
  bool clipped;  // to the rectangle (500, 300) to (700, 400)
  bool drawn;
};

TEST(Overlay2D, LeavesOutShapesWhollyOutsideTheScreenOrTheirClip) {
  const int width = Screen::width(), height = Screen::height();
  Screen::SetSize(1280, 720);
  const PlaceCase cases[] = {
      {{600, 300}, false, true},
      {{1300, 300}, false, false},  // a screen slid out to the right
      {{-150, 300}, false, false},
      {{600, -120}, false, false},
      {{600, 730}, false, false},
      {{1230, 300}, false, true},  // half on screen
      {{-50, -50}, false, true},   // overlapping the corner
      {{550, 320}, true, true},
      {{550, 420}, true, false},  // a list row scrolled below its mask, still on
                                  // screen
      {{350, 320}, true, false},
      {{450, 320}, true, true},  // reaching into the mask from the left
  };
  const Rect2D clip{500, 300, 200, 100};
  for (const PlaceCase& c : cases) {
    Overlay2D overlay;
    const auto square = SquareAt(c.corner);
    overlay.AddTriangles(square.data(), square.size(), kOverlayTestIndices, 6, nullptr,
                         c.clipped ? &clip : nullptr);
    EXPECT_EQ(overlay.commands().size(), c.drawn ? 1u : 0u) << c.corner.x << ", " << c.corner.y;
  }
  Screen::SetSize(width, height);
}

TEST(Overlay2D, AHiddenShapeBetweenTwoVisibleOnesKeepsThemInOneDraw) {
  Overlay2D overlay;
  const auto visible = QuadWithAlphas(255, 255, 255, 255), hidden = QuadWithAlphas(0, 0, 0, 0);
  const Rect2D clip{10, 10, 100, 100};
  overlay.AddTriangles(visible.data(), 4, kOverlayTestIndices, 6);
  overlay.AddTriangles(hidden.data(), 4, kOverlayTestIndices, 6, nullptr, &clip);
  overlay.AddTriangles(visible.data(), 4, kOverlayTestIndices, 6);
  ASSERT_EQ(overlay.commands().size(), 1u);
  EXPECT_EQ(overlay.commands()[0].indexCount, 12u);
  EXPECT_EQ(overlay.vertices().size(), 8u);
  // The second quad's indices point at its own vertices.
  EXPECT_EQ(overlay.indices()[6], 4u);
}

}  // namespace
}  // namespace wr

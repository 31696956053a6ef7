#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace wr {

// CPU-side coverage image (the glyph and icon atlas): one byte per texel, drawn as white
// with that alpha and tinted by the vertex colour, a quarter of an RGBA image's memory here
// and in the driver. The renderer uploads it again whenever `version` changes. `alpha` may
// hold only the top rows (a growing atlas): the rows below hold nothing yet, are never drawn
// from, and take no memory here or in the driver.
struct Texture2D {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
  unsigned version = 0;

  std::size_t storedRows() const { return width > 0 ? alpha.size() / static_cast<std::size_t>(width) : 0; }
};

struct Vertex2D {
  Vec2 position;  // pixels, origin at the top-left of the screen
  Vec2 uv;
  std::uint32_t rgba;  // 0xAABBGGRR (bytes R, G, B, A in memory)
};

struct Rect2D {
  float x = 0, y = 0, w = 0, h = 0;
};

// One draw: a run of indexed triangles with one texture (null = plain colour) and an
// optional clip rectangle in pixels.
struct DrawCommand2D {
  const Texture2D* texture = nullptr;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  bool clip = false;
  Rect2D clipRect;
};

// The screen-space layer drawn over the 3D view each frame. The interface toolkit fills it
// during the Overlay stage; the renderer draws it in command order, then it is cleared.
class Overlay2D {
 public:
  static Overlay2D& Get();
  void Clear();
  // Appends triangles; consecutive calls with the same texture and clip merge into one draw.
  // Shapes that draw nothing are left out: fully transparent at every vertex, or wholly
  // outside the screen or their clip rectangle.
  void AddTriangles(const Vertex2D* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                    std::size_t indexCount, const Texture2D* texture = nullptr, const Rect2D* clip = nullptr);
  const std::vector<Vertex2D>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand2D>& commands() const { return commands_; }
  // False when no renderer shows the overlay (headless runs), so painters can skip the work.
  bool isDrawn() const { return drawn_; }
  void SetDrawn(bool drawn) { drawn_ = drawn; }

 private:
  std::vector<Vertex2D> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<DrawCommand2D> commands_;
  bool drawn_ = true;
};

}  // namespace wr

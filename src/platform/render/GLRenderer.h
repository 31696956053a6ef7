#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace wr {

class Overlay2D;

// Draws the render world with OpenGL 3.3 core (GLES 3.0-compatible shaders): a sun shadow
// map, every enabled camera's view (sky, lit instanced meshes, particles, billboards), then
// the 2D overlay. Needs a current GL context for its whole life.
class GLRenderer {
 public:
  GLRenderer();
  ~GLRenderer();
  GLRenderer(const GLRenderer&) = delete;
  GLRenderer& operator=(const GLRenderer&) = delete;

  void Render(int width, int height);
  void DrawOverlay(const Overlay2D& overlay, int width, int height);
  // The frame drawn so far, RGBA rows from the top.
  std::vector<std::uint8_t> ReadPixels(int width, int height) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wr

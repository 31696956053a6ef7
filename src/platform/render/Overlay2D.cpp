#include "platform/render/Overlay2D.h"

#include <algorithm>

#include "platform/core/Screen.h"

namespace wr {

Overlay2D& Overlay2D::Get() {
  static Overlay2D overlay;
  return overlay;
}

void Overlay2D::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

// Blending leaves the screen as it was under a shape whose every corner has alpha 0 (a hidden
// panel, a faded-out image), but the software renderer would still shade and blend each pixel.
static bool Invisible(const Vertex2D* v, std::size_t count) {
  return std::all_of(v, v + count, [](const Vertex2D& p) { return (p.rgba >> 24) == 0; });
}

// Wholly on one side of `area`: screens slid out of view and list rows scrolled out of their
// mask, which the renderer would still transform and clip triangle by triangle.
static bool Beyond(const Vertex2D* v, std::size_t count, const Rect2D& area) {
  auto all = [&](auto outside) { return std::all_of(v, v + count, outside); };
  return all([&](const Vertex2D& p) { return p.position.x < area.x; }) ||
         all([&](const Vertex2D& p) { return p.position.x > area.x + area.w; }) ||
         all([&](const Vertex2D& p) { return p.position.y < area.y; }) ||
         all([&](const Vertex2D& p) { return p.position.y > area.y + area.h; });
}

static bool SameClip(const DrawCommand2D& c, const Rect2D* clip) {
  if (!clip) return !c.clip;
  return c.clip && c.clipRect.x == clip->x && c.clipRect.y == clip->y && c.clipRect.w == clip->w &&
         c.clipRect.h == clip->h;
}

void Overlay2D::AddTriangles(const Vertex2D* v, std::size_t vn, const std::uint32_t* idx, std::size_t in,
                             const Texture2D* texture, const Rect2D* clip) {
  const Rect2D screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  if (Invisible(v, vn) || Beyond(v, vn, screen) || (clip && Beyond(v, vn, *clip))) return;
  auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), v, v + vn);
  if (commands_.empty() || commands_.back().texture != texture || !SameClip(commands_.back(), clip)) {
    DrawCommand2D c;
    c.texture = texture;
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    if (clip) {
      c.clip = true;
      c.clipRect = *clip;
    }
    commands_.push_back(c);
  }
  for (std::size_t i = 0; i < in; ++i) indices_.push_back(base + idx[i]);
  commands_.back().indexCount += static_cast<std::uint32_t>(in);
}

}  // namespace wr

#include "platform/render/GLTextureCache.h"

#include <cstdint>

namespace wr {
namespace {
constexpr long long kUnusedFrames = 300;

void Upload(GLuint id, int width, int height, const std::uint8_t* rgba) {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

GLTextureCache::GLTextureCache() {
  glGenTextures(1, &white_);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  Upload(white_, 1, 1, white);
}

GLTextureCache::~GLTextureCache() {
  for (auto& [texture, e] : entries_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

GLuint GLTextureCache::Get(const Texture2D* texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() < static_cast<std::size_t>(texture->width) * texture->height * 4)
    return white_;
  Entry& e = entries_[texture];
  if (!e.id) {
    glGenTextures(1, &e.id);
    e.version = texture->version + 1;  // force the first upload
  }
  if (e.version != texture->version || e.width != texture->width || e.height != texture->height) {
    Upload(e.id, texture->width, texture->height, texture->rgba.data());
    e.version = texture->version;
    e.width = texture->width;
    e.height = texture->height;
  }
  e.lastUsed = frame_;
  return e.id;
}

void GLTextureCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [&](auto& item) {
    if (frame_ - item.second.lastUsed < kUnusedFrames) return false;
    glDeleteTextures(1, &item.second.id);
    return true;
  });
}

}  // namespace wr

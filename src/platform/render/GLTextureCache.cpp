#include "platform/render/GLTextureCache.h"

#include <cstdint>

namespace wr {
namespace {
constexpr long long kUnusedFrames = 300;

// One channel of coverage, sampled as white with that alpha.
void Upload(GLuint id, int width, int height, const std::uint8_t* alpha) {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, alpha);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

GLTextureCache::GLTextureCache() {
  glGenTextures(1, &white_);
  const std::uint8_t white = 255;
  Upload(white_, 1, 1, &white);
}

GLTextureCache::~GLTextureCache() {
  for (auto& [texture, e] : entries_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

GLuint GLTextureCache::Get(const Texture2D* texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->alpha.size() < static_cast<std::size_t>(texture->width) * texture->height)
    return white_;
  Entry& e = entries_[texture];
  if (!e.id) {
    glGenTextures(1, &e.id);
    e.version = texture->version + 1;  // force the first upload
  }
  if (e.version != texture->version || e.width != texture->width || e.height != texture->height) {
    Upload(e.id, texture->width, texture->height, texture->alpha.data());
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

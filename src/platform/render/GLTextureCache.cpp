/*
 * Keeps one single-channel GL texture per image address and hands out its id. Get allocates
 * storage when the size changes, uploads rows when the version changes, and stamps the entry with
 * the current frame. EndFrame advances that frame count and deletes entries left unused too long,
 * so it should run once per frame.
 */
#include "platform/render/GLTextureCache.h"

#include <cstdint>

namespace wr {
namespace {
constexpr long long kUnusedFrames = 300;

// One channel of coverage, sampled as white with that alpha. Its texels are undefined until
// rows are uploaded: nothing is written to the driver's copy but what the image holds.
void Allocate(GLuint id, int width, int height) {
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UploadRows(GLuint id, int width, std::size_t rows, const std::uint8_t* alpha) {
  if (rows == 0) return;
  glBindTexture(GL_TEXTURE_2D, id);
  // Rows are tightly packed; with GL's default alignment of 4, a row 5 bytes wide would be read as
  // 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, static_cast<GLsizei>(rows), GL_RED, GL_UNSIGNED_BYTE, alpha);
}
}  // namespace

GLTextureCache::GLTextureCache() {
  glGenTextures(1, &white_);
  const std::uint8_t white = 255;
  Allocate(white_, 1, 1);
  UploadRows(white_, 1, 1, &white);
}

GLTextureCache::~GLTextureCache() {
  for (auto& [texture, e] : entries_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

GLuint GLTextureCache::Get(const Texture2D* texture) {
  // Images without a positive size, with a partial last row, or with more rows than their height
  // get the white texture, which keeps the upload inside the allocated storage.
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->alpha.size() % static_cast<std::size_t>(texture->width) != 0 ||
      texture->storedRows() > static_cast<std::size_t>(texture->height))
    return white_;
  Entry& e = entries_[texture];
  if (!e.id) glGenTextures(1, &e.id);
  // A new entry has size 0 by 0, so its first use allocates storage.
  if (e.width != texture->width || e.height != texture->height) {
    Allocate(e.id, texture->width, texture->height);
    e.width = texture->width;
    e.height = texture->height;
    // Any differing version forces the upload below; unsigned wraparound still gives a different
    // number.
    e.version = texture->version + 1;  // a new page holds nothing yet
  }
  if (e.version != texture->version) {
    UploadRows(e.id, texture->width, texture->storedRows(), texture->alpha.data());
    e.version = texture->version;
  }
  e.lastUsed = frame_;
  return e.id;
}

void GLTextureCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [&](auto& item) {
    // An entry last used in frame 10 is deleted when the count reaches 310.
    if (frame_ - item.second.lastUsed < kUnusedFrames) return false;
    glDeleteTextures(1, &item.second.id);
    return true;
  });
}

}  // namespace wr

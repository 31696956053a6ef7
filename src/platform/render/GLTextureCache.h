#pragma once
#include <map>

#include "platform/render/GL.h"
#include "platform/render/Overlay2D.h"

namespace wr {

// GPU copies of CPU images, uploaded again when their version changes and dropped when
// unused for a while (a freed image's address may be reused by a new one).
class GLTextureCache {
 public:
  GLTextureCache();
  ~GLTextureCache();
  GLTextureCache(const GLTextureCache&) = delete;
  GLTextureCache& operator=(const GLTextureCache&) = delete;

  GLuint Get(const Texture2D* texture);  // null gives plain white
  void EndFrame();

 private:
  struct Entry {
    GLuint id = 0;
    unsigned version = 0;
    int width = 0, height = 0;
    long long lastUsed = 0;
  };
  std::map<const Texture2D*, Entry> entries_;
  GLuint white_ = 0;
  long long frame_ = 0;
};

}  // namespace wr

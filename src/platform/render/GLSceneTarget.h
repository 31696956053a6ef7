#pragma once
#include "platform/render/GL.h"

namespace wr {

// An off-screen colour and depth buffer the 3D view is drawn into when it runs at a lower
// resolution than the window (the low-graphics mode); the renderer then scales it up.
class GLSceneTarget {
 public:
  GLSceneTarget() = default;
  ~GLSceneTarget();
  GLSceneTarget(const GLSceneTarget&) = delete;
  GLSceneTarget& operator=(const GLSceneTarget&) = delete;

  // Binds the buffer for drawing at `width` x `height`, (re)making it when the size changed;
  // false when the driver cannot make it, and then the window's own buffer stays bound.
  bool Bind(int width, int height);
  GLuint colorTexture() const { return color_; }

 private:
  void Release();

  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool unsupported_ = false;  // tried once and refused: not asked again
};

}  // namespace wr

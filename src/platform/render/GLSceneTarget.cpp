/*
 * Creates, reuses and frees a framebuffer made of a colour texture and a depth renderbuffer. Bind
 * returns early while the size is unchanged; otherwise it releases the old objects and builds new
 * ones. A framebuffer the driver refuses sets a flag that stops later attempts.
 */
#include "platform/render/GLSceneTarget.h"

#include "platform/core/Log.h"

namespace wr {

GLSceneTarget::~GLSceneTarget() { Release(); }

void GLSceneTarget::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names and sizes make a repeated Release harmless and send the next Bind past its early
  // return.
  fbo_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool GLSceneTarget::Bind(int width, int height) {
  if (fbo_ && width == width_ && height == height_) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    return true;
  }
  if (unsupported_) return false;
  Release();
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The texture has one level, so the default mipmapped minifying filter would leave it incomplete
  // for sampling.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("no reduced-resolution scene buffer; drawing at the window's size");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Release();
    unsupported_ = true;
    return false;
  }
  // Recorded only once the framebuffer is complete, so the early return cannot match a failed one.
  width_ = width;
  height_ = height;
  return true;
}

}  // namespace wr

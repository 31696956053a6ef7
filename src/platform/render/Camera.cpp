/*
 * Keeps a list of the enabled cameras and converts between world space and screen pixels. The view
 * and projection matrices are built afresh on each call from the transform and the public fields,
 * so there is no cached state to refresh. Pixels count from the top left with y downward, while
 * the viewport's y counts from the bottom.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"  // before any glm header: it sets glm's options
#include "platform/core/Screen.h"

namespace wr {
namespace {
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::main() {
  for (Camera* c : EnabledCameras())
    if (c->CompareTag(kMainTag)) return c;
  return EnabledCameras().empty() ? nullptr : EnabledCameras().front();
}

const std::vector<Camera*>& Camera::allCameras() {
  // Depth may change while enabled, so order on every query (there are only a few cameras).
  auto& list = EnabledCameras();
  // Stable, so cameras of equal depth keep their order from one call to the next.
  std::stable_sort(list.begin(), list.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return list;
}

Vec4 Camera::PixelViewport() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Flips y: on a 1000 by 800 screen, a viewport of (0, 0.5, 1, 0.5) is the upper half, with its
  // top at 0 and a height of 400.
  return {viewport.x * w, (1 - viewport.y - viewport.w) * h, viewport.z * w, viewport.w * h};
}

float Camera::aspect() const {
  Vec4 px = PixelViewport();
  return px.w > 0 ? px.z / px.w : 1.f;
}

Mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  return glm::lookAtLH(t.position(), t.position() + t.forward(), t.up());
}

Mat4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec4 view = viewMatrix() * Vec4(world, 1);
  const Vec4 clip = projectionMatrix() * view;
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  const Vec2 ndc = Vec2(clip) / w;
  const Vec4 px = PixelViewport();
  // The returned z is the distance along the view direction, negative for a point behind the
  // camera, so callers can tell such points apart.
  return {px.x + (ndc.x * 0.5f + 0.5f) * px.z, px.y + (0.5f - ndc.y * 0.5f) * px.w, view.z};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  const Vec4 px = PixelViewport();
  const Vec2 ndc{(pixel.x - px.x) / px.z * 2 - 1, 1 - (pixel.y - px.y) / px.w * 2};
  const Mat4 inverse = glm::inverse(projectionMatrix() * viewMatrix());
  // The pixel is taken back to world space at both ends of the depth range, -1 and 1, so the ray
  // starts on the near plane and not at the camera.
  Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
  Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
  const Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
  return {a, glm::normalize(b - a)};
}

}  // namespace wr

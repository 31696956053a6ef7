#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Ray.h"

namespace wr {

enum class CameraClear { Sky, SolidColor, DepthOnly };

// A view of the scene, looking along its transform's +Z with +Y up (+X on the right).
// Every enabled camera draws, lowest `depth` first, into its viewport.
class Camera : public Component {
 public:
  float fieldOfView = 50;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 400;
  float depth = 0;
  CameraClear clear = CameraClear::Sky;
  Vec4 backgroundColor{0.55f, 0.75f, 0.95f, 1};
  Vec4 skyTop{0.30f, 0.58f, 0.96f, 1};
  Vec4 skyHorizon{0.80f, 0.91f, 1.00f, 1};
  Vec4 skyBottom{0.62f, 0.74f, 0.88f, 1};  // below the horizon (the void under a course)
  Vec4 viewport{0, 0, 1, 1};               // x, y, width, height as fractions of the screen

  static constexpr const char* kMainTag = "MainCamera";
  // The enabled camera tagged kMainTag (or, without one, the first enabled camera).
  static Camera* main();
  static const std::vector<Camera*>& allCameras();  // enabled cameras, lowest depth first

  float aspect() const;
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;
  // Pixel position (origin top-left of the screen) in x, y and distance along the view in z;
  // z is negative behind the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // Ray from the camera through a pixel (origin top-left).
  Ray ScreenPointToRay(Vec2 pixel) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec4 PixelViewport() const;  // x, y (top-left), width, height in pixels
};

}  // namespace wr

#pragma once
#include "platform/core/Math.h"

namespace wr {

// Scene-wide lighting that is not a light object. Colours are sRGB. Each scene builder sets
// its own (RenderWorld::Get().environment); distance fog fades into the camera's horizon colour.
struct Environment {
  Vec4 ambientSky{0.62f, 0.72f, 0.92f, 1};     // cool fill from above
  Vec4 ambientGround{0.52f, 0.47f, 0.42f, 1};  // warm bounce from below
  float ambientIntensity = 0.55f;
  float fogStart = 60;
  float fogEnd = 220;
  Vec4 rimColor{1, 1, 1, 1};
  float rimStrength = 0.35f;  // thin bright edge so characters stand out from the course
  float shadowDistance = 50;  // shadows are drawn this far around the camera's view
};

}  // namespace wr

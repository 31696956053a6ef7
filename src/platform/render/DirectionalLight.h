#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

// The sun: shines along its transform's +Z. The first enabled one lights the scene and casts
// the soft shadows.
class DirectionalLight : public Component {
 public:
  Vec4 color{1.00f, 0.93f, 0.80f, 1};  // sRGB; warm by default
  float intensity = 0.9f;
  bool shadows = true;

  static DirectionalLight* main();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace wr

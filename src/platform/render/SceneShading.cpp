/*
 * Reduces the quality switches to one shading variant, then gives the preprocessor lines that
 * build it.
 */
#include "platform/render/SceneShading.h"

namespace wr {

SceneShading ChooseSceneShading(ShadowQuality shadows, int pixelLightCount, bool sunCastsShadows) {
  // Tested first, so shadow settings have no effect without per-pixel lights.
  if (pixelLightCount <= 0) return SceneShading::VertexLit;
  if (!sunCastsShadows || shadows == ShadowQuality::Disable) return SceneShading::Unshadowed;
  return shadows == ShadowQuality::HardOnly ? SceneShading::HardShadows : SceneShading::SoftShadows;
}

bool DrawsShadowMap(SceneShading shading) {
  return shading == SceneShading::HardShadows || shading == SceneShading::SoftShadows;
}

const char* SceneShaderDefines(SceneShading shading) {
  switch (shading) {
    case SceneShading::VertexLit:
      return "#define SHADOW_TAPS 0\n#define VERTEX_LIT\n";
    case SceneShading::Unshadowed:
      return "#define SHADOW_TAPS 0\n";
    case SceneShading::HardShadows:
      return "#define SHADOW_TAPS 1\n";
    case SceneShading::SoftShadows:
      return "#define SHADOW_TAPS 4\n";
  }
  // Reached only by a value outside the enum; SHADOW_TAPS must still be defined because the
  // shaders test it with #if.
  return "#define SHADOW_TAPS 0\n";
}

}  // namespace wr

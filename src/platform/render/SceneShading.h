#pragma once
#include "platform/core/QualitySettings.h"

namespace wr {

// How the scene's meshes are lit, from the quality switches: without per-pixel lights (low
// graphics) the light is worked out per vertex, with no shadows, highlight or rim;
// otherwise the shadow switch picks no shadows, a hard edge or a soft one.
enum class SceneShading { VertexLit, Unshadowed, HardShadows, SoftShadows };

SceneShading ChooseSceneShading(ShadowQuality shadows, int pixelLightCount, bool sunCastsShadows);
bool DrawsShadowMap(SceneShading shading);
// The #define lines that build the scene shader for `shading`.
const char* SceneShaderDefines(SceneShading shading);

}  // namespace wr

#pragma once

namespace wr::shaders {

// Lit meshes, one instance per object (model matrix and material in instance attributes).
// Variants by definitions put in front: SHADOW_TAPS 0 (no shadows), 1 (hard) or 4 (soft);
// VERTEX_LIT lights per vertex without shadows, highlight or rim (low graphics).
extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
// Depth-only pass from the sun for the shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// Full-screen sky gradient with a sun glow; PLAIN_SKY leaves the gradient only.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Camera-facing quads: particles and billboards.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
// Debug lines and translucent triangles, unlit, pulled a little toward the eye.
extern const char* const kDebugVertex;
extern const char* const kDebugFragment;
// The 2D screen layer.
extern const char* const kUpscaleVertex;
extern const char* const kUpscaleFragment;

extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace wr::shaders

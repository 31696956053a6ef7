#pragma once

namespace wr {

enum class ShadowQuality { Disable, HardOnly, All };

// Device quality switches the game sets (the low-graphics mode) and the renderer reads each
// frame: shadows, mipmap levels dropped, per-pixel lights, particle collision rays, vertical
// sync, the render resolution (0 x 0 means the window's own size) and the level-of-detail
// bias (how near coarse meshes take over: 1 as designed, 0 coarse everywhere).
class QualitySettings {
 public:
  static ShadowQuality shadows();
  static void SetShadows(ShadowQuality q);
  static int masterTextureLimit();
  static void SetMasterTextureLimit(int levels);
  static int pixelLightCount();
  static void SetPixelLightCount(int n);
  static int particleRaycastBudget();
  static void SetParticleRaycastBudget(int n);
  static int vSyncCount();
  static void SetVSyncCount(int n);
  static int resolutionWidth();
  static int resolutionHeight();
  // The size the 3D view is drawn at (scaled up to the window).
  static void SetResolution(int width, int height);
  static float lodBias();
  static void SetLodBias(float bias);
  static void ResetForTests();
};

}  // namespace wr

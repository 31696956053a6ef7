#include "platform/core/QualitySettings.h"

namespace wr {
namespace {
struct State {
  ShadowQuality shadows = ShadowQuality::HardOnly;
  int textureLimit = 0;
  int pixelLights = 1;
  int particleBudget = 64;
  int vSync = 1;
  int width = 0, height = 0;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

ShadowQuality QualitySettings::shadows() { return S().shadows; }
void QualitySettings::SetShadows(ShadowQuality q) { S().shadows = q; }
int QualitySettings::masterTextureLimit() { return S().textureLimit; }
void QualitySettings::SetMasterTextureLimit(int levels) { S().textureLimit = levels; }
int QualitySettings::pixelLightCount() { return S().pixelLights; }
void QualitySettings::SetPixelLightCount(int n) { S().pixelLights = n; }
int QualitySettings::particleRaycastBudget() { return S().particleBudget; }
void QualitySettings::SetParticleRaycastBudget(int n) { S().particleBudget = n; }
int QualitySettings::vSyncCount() { return S().vSync; }
void QualitySettings::SetVSyncCount(int n) { S().vSync = n; }
int QualitySettings::resolutionWidth() { return S().width; }
int QualitySettings::resolutionHeight() { return S().height; }

void QualitySettings::SetResolution(int width, int height) {
  S().width = width;
  S().height = height;
}

void QualitySettings::ResetForTests() { S() = State{}; }

}  // namespace wr

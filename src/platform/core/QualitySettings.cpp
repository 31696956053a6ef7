/*
 * Holds the quality switches in one process-wide state that the static accessors read and write
 * directly. Values are stored as given, without a range check, and setting one applies nothing by
 * itself: a reader sees the change when it next asks.
 */
#include "platform/core/QualitySettings.h"

namespace wr {
namespace {
struct QualityState {
  ShadowQuality shadows = ShadowQuality::HardOnly;
  int textureLimit = 0;
  int pixelLights = 1;
  int particleBudget = 64;
  int vSync = 1;
  int width = 0, height = 0;
  float lodBias = 1;
};
// Built on first call, so the settings can be used even from another file's static initializers.
QualityState& Quality() {
  static QualityState s;
  return s;
}
}  // namespace

ShadowQuality QualitySettings::shadows() { return Quality().shadows; }
void QualitySettings::SetShadows(ShadowQuality q) { Quality().shadows = q; }
int QualitySettings::masterTextureLimit() { return Quality().textureLimit; }
void QualitySettings::SetMasterTextureLimit(int levels) { Quality().textureLimit = levels; }
int QualitySettings::pixelLightCount() { return Quality().pixelLights; }
void QualitySettings::SetPixelLightCount(int n) { Quality().pixelLights = n; }
int QualitySettings::particleRaycastBudget() { return Quality().particleBudget; }
void QualitySettings::SetParticleRaycastBudget(int n) { Quality().particleBudget = n; }
int QualitySettings::vSyncCount() { return Quality().vSync; }
void QualitySettings::SetVSyncCount(int n) { Quality().vSync = n; }
int QualitySettings::resolutionWidth() { return Quality().width; }
int QualitySettings::resolutionHeight() { return Quality().height; }

void QualitySettings::SetResolution(int width, int height) {
  Quality().width = width;
  Quality().height = height;
}

float QualitySettings::lodBias() { return Quality().lodBias; }
void QualitySettings::SetLodBias(float bias) { Quality().lodBias = bias; }

// Assigning a fresh struct restores the member initializers above, so a new field is reset too,
// provided it has an initializer there.
void QualitySettings::ResetForTests() { Quality() = QualityState{}; }

}  // namespace wr

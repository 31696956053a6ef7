/*
 * Pushes one of two fixed sets of quality switches to the device, sized from the native resolution
 * kept in the settings. Both sets write the same six switches, so a change of mode leaves nothing
 * behind from the other one; a switch added to one set has to be added to the other too.
 */
#include "frontend/GraphicsMode.h"

#include <string>

#include "data/DataBase.h"
#include "platform/core/Log.h"
#include "platform/core/QualitySettings.h"

namespace wr::GraphicsMode {

void ApplyLow(const SettingDatabase& s) {
  // Whole-number halves, so 1080 by 2401 gives 540 by 1200. Starting from the recorded size keeps
  // a repeated call from halving again.
  int width = s.widthOriginal / 2, height = s.heightOriginal / 2;
  Log::Info(std::to_string(width));
  Log::Info(std::to_string(QualitySettings::masterTextureLimit()));
  QualitySettings::SetResolution(width, height);
  QualitySettings::SetShadows(ShadowQuality::Disable);
  QualitySettings::SetMasterTextureLimit(3);
  QualitySettings::SetPixelLightCount(0);
  QualitySettings::SetParticleRaycastBudget(4);
  QualitySettings::SetLodBias(0);  // coarse meshes everywhere: simpler, and vertices are the cost
}

void ApplyNormal(const SettingDatabase& s) {
  QualitySettings::SetResolution(s.widthOriginal, s.heightOriginal);
  QualitySettings::SetShadows(ShadowQuality::HardOnly);
  QualitySettings::SetMasterTextureLimit(0);
  QualitySettings::SetPixelLightCount(1);
  QualitySettings::SetParticleRaycastBudget(64);
  QualitySettings::SetLodBias(1);
}

void Apply(const SettingDatabase& s) { s.islowSetting ? ApplyLow(s) : ApplyNormal(s); }

}  // namespace wr::GraphicsMode

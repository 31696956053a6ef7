/*
 * Measures the frame rate and turns on low graphics when the average is at or below kSlowAverage.
 * Update smooths the frame time and stores a sample each time the timer runs out, until dataCheck
 * is full; Decide then averages, applies the result and saves isCheckFps, so a later start does
 * not measure again. Time counts only while isPlaying, if set, says so.
 */
#include "frontend/Fps.h"

#include <cmath>
#include <numeric>

#include "frontend/GraphicsMode.h"
#include "frontend/LowGraphicWarning.h"
#include "frontend/SettingPanel.h"
#include "platform/core/QualitySettings.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "services/StageServices.h"

namespace wr {
namespace {
constexpr float kSamplePeriod = 10;
constexpr float kSmoothing = 0.1f;

SettingDatabase* FpsSettings() {
  SkinData* save = Stage::Save();
  return save ? &save->database.playerInfo.settingDatabase : nullptr;
}
}  // namespace

std::int32_t Fps::Average(const std::vector<std::int32_t>& samples) {
  if (samples.empty()) return 0;
  // Summed in 64 bits so large samples cannot overflow; the division drops the fraction, so 59 and
  // 60 average to 59.
  std::int64_t sum = std::accumulate(samples.begin(), samples.end(), std::int64_t{0});
  return static_cast<std::int32_t>(sum / static_cast<std::int64_t>(samples.size()));
}

std::int32_t Fps::Sample(double framesPerSecond) {
  return static_cast<std::int32_t>(std::nearbyint(framesPerSecond));
}

// The save may be read after this wakes, so whether the device was checked is asked each frame.
void Fps::Update(float) {
  SettingDatabase* settings = FpsSettings();
  if (done_ || !settings || settings->isCheckFps || (isPlaying && !isPlaying())) return;
  if (!measuring_) {
    measuring_ = true;
    QualitySettings::SetVSyncCount(0);  // v-sync would cap what is measured
  }
  float frame = Time::unscaledDeltaTime();
  // Each frame moves the smoothed time a tenth of the way: from 0.020 s, a frame of 0.030 s gives
  // 0.021 s, so one hitch barely shows.
  deltaTime += (frame - deltaTime) * kSmoothing;
  if (fpsText && deltaTime > 0) fpsText->text = std::to_string(Sample(1.0 / deltaTime));
  // True on the measured frame after the last sample was stored, which also keeps the index below
  // in range.
  if (static_cast<std::size_t>(checkTimes) >= dataCheck.size()) {
    Decide();
    return;
  }
  timeToCheck -= frame;
  if (timeToCheck >= 0 || deltaTime <= 0) return;
  timeToCheck = kSamplePeriod;
  dataCheck[static_cast<std::size_t>(checkTimes)] = Sample(1.0 / deltaTime);
  ++checkTimes;
}

void Fps::Decide() {
  // Set before anything can return, so Decide runs once even if the settings are gone.
  done_ = true;
  SettingDatabase* s = FpsSettings();
  if (!s) return;
  if (Average(dataCheck) <= kSlowAverage) {
    if (lowGraphicWarning) lowGraphicWarning->OnOpen();
    s->islowSetting = true;
    if (settingPanel)
      settingPanel->OnSwitchLowSetting(true);
    else
      GraphicsMode::ApplyLow(*s);
  }
  // Marked after either outcome, so a fast device is not measured again either.
  s->isCheckFps = true;
  if (SkinData* save = Stage::Save()) save->Save();
}

}  // namespace wr

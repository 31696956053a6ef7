#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace wr {

class LowGraphicWarning;
class SettingPanel;
class Text;

// The one-time frame-rate check of a device, run during rounds: a sample every 10 s of play;
// when all are taken, a slow device (34 frames per second or less on average) is switched to
// low graphics and told so. The save remembers that the check was made.
class Fps : public Component {
 public:
  Ref<Text> fpsText;
  float deltaTime = 0;  // smoothed frame time, seconds
  float timeToCheck = 10;
  std::int32_t checkTimes = 0;
  std::vector<std::int32_t> dataCheck;  // one slot per sample
  Ref<LowGraphicWarning> lowGraphicWarning;
  Ref<SettingPanel> settingPanel;  // the round's panel, which applies the low mode

  // Whole-number mean of the samples (0 for none); 34 or below means a slow device.
  static std::int32_t Average(const std::vector<std::int32_t>& samples);
  // Frames per second to the nearest whole number (halves to the even neighbour).
  static std::int32_t Sample(double framesPerSecond);
  static constexpr std::int32_t kSlowAverage = 34;

  bool isDone() const { return done_; }

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  void Decide();
  bool done_ = false;
};

}  // namespace wr

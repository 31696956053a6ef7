#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace wr {

// The round clock: counts down while the round runs and ends it at 0. The text refreshes
// every 60th frame, so it first changes on frame 60.
class TimeRoundManager : public Component {
 public:
  bool isTimeActive = false;
  float time = 120;
  Ref<Text> timeTxt;
  bool playTimeOutSound = false;
  int preventUpdate = 0;
  bool isPanelIn = false;

  void Start() override;
  void Init();
  void Update(float dt) override;

  // "MM:SS" of whole minutes and seconds.
  static std::string FormatClock(float seconds);

 private:
  void ShowTime();
};

}  // namespace wr

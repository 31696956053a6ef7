#pragma once
#include <ctime>
#include <functional>

#include "platform/core/Component.h"

namespace wr {

// Local reminders. Every start clears the game's notifications and schedules a fresh set,
// so the reminders always count from the latest visit.
class MobileNofity : public Component {
 public:
  // The clock is injectable so tests can start "at 10:59".
  std::function<std::time_t()> now = [] { return std::time(nullptr); };

  void AndroidRequest();
  void SendMessage_1D();
  void SendMessage_7D();
  void SendMessage_15D();

  // Next 11:00 or 20:00 local time after `now`.
  static std::time_t NextSessionTime(std::time_t now);

 protected:
  void Start() override { AndroidRequest(); }
};

}  // namespace wr

/*
 * Replaces the game's notifications at every start: the old ones are cancelled, the group and its
 * channel are registered, and three reminders are scheduled on that channel. The first aims at a
 * fixed local hour; the other two count whole days from the current clock.
 */
#include "services/MobileNofity.h"

#include "platform/services/Notifications.h"

namespace wr {
namespace {
constexpr const char* kChannel = "channel_id";
constexpr std::time_t kDay = 24 * 60 * 60;

std::time_t AtLocalHour(std::tm day, int hour) {
  day.tm_hour = hour;
  day.tm_min = 0;
  day.tm_sec = 0;
  day.tm_isdst = -1;  // let the C library apply daylight saving for that date
  return std::mktime(&day);
}
}  // namespace

std::time_t MobileNofity::NextSessionTime(std::time_t now) {
  std::tm today{};
  localtime_r(&now, &today);
  if (std::time_t t = AtLocalHour(today, 11); now < t) return t;
  if (std::time_t t = AtLocalHour(today, 20); now < t) return t;
  // Both of today's times are past. At 20:00:00 exactly `now < t` is already false, so the answer
  // is 11:00 tomorrow, never the present moment.
  std::tm tomorrow = today;
  tomorrow.tm_mday += 1;  // mktime normalises the month end
  return AtLocalHour(tomorrow, 11);
}

void MobileNofity::AndroidRequest() {
  Notifications::CancelAllDisplayed();
  Notifications::CancelAllScheduled();
  Notifications::RegisterGroup({"Main", "Main notifications"});
  // Names the group registered above, and the reminders below name this channel, so the order
  // matters.
  Notifications::RegisterChannel({kChannel, "Default Channel", "Generic notifications", "Main", 3});
  SendMessage_1D();
  SendMessage_7D();
  SendMessage_15D();
}

void MobileNofity::SendMessage_1D() {
  Notifications::Schedule({kChannel, "Pvp event has opened!", "Join Now!", "icon_0", NextSessionTime(now())});
}

void MobileNofity::SendMessage_7D() {
  Notifications::Schedule(
      {kChannel, "The weekly missions have been updated!", "Join Now!", "icon_2", now() + 7 * kDay});
}

void MobileNofity::SendMessage_15D() {
  Notifications::Schedule({kChannel, "I Miss You!", "Come Back Now!", "icon_3", now() + 15 * kDay});
}

}  // namespace wr

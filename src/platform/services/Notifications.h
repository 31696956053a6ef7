#pragma once
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

struct NotificationChannelGroup {
  std::string id, name;
};

struct NotificationChannel {
  std::string id, name, description, group;
  int importance = 3;
};

struct ScheduledNotification {
  std::string channel, title, text, smallIcon;
  std::time_t fireTime = 0;
};

// The device's local notification service. The desktop stand-in keeps the schedule in a
// JSON file (when a file is set), so a developer can see what a phone would show and when.
class Notifications {
 public:
  // Reads back the schedule kept in `path` (as a device keeps it across launches).
  static void SetScheduleFile(std::string path);
  static void CancelAllDisplayed();
  static void CancelAllScheduled();
  static void RegisterGroup(const NotificationChannelGroup& group);
  static void RegisterChannel(const NotificationChannel& channel);
  static void Schedule(const ScheduledNotification& n);
  static const std::vector<ScheduledNotification>& scheduled();
  static const std::vector<NotificationChannel>& channels();
  // The reminders of a schedule file; entries that are not whole reminders are skipped,
  // text that is not a JSON array gives none and sets `error`.
  static std::vector<ScheduledNotification> ParseSchedule(std::string_view text, std::string& error);
  static void ResetForTests();
};

}  // namespace wr

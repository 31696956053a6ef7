#include "platform/services/Notifications.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace wr {
namespace {
struct NotificationState {
  std::string file;
  std::vector<NotificationChannelGroup> groups;
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
};
NotificationState& Scheduled() {
  static NotificationState s;
  return s;
}

template <class T, class Key>
void Upsert(std::vector<T>& list, const T& item, Key key) {
  for (T& existing : list)
    if (key(existing) == key(item)) {
      existing = item;
      return;
    }
  list.push_back(item);
}

void SaveSchedule() {
  if (Scheduled().file.empty()) return;
  nlohmann::json j = nlohmann::json::array();
  for (auto& n : Scheduled().scheduled)
    j.push_back({{"channel", n.channel},
                 {"title", n.title},
                 {"text", n.text},
                 {"smallIcon", n.smallIcon},
                 {"fireTime", static_cast<long long>(n.fireTime)}});
  std::error_code ec;  // a first start may come before anything made the data directory
  std::filesystem::create_directories(std::filesystem::path(Scheduled().file).parent_path(), ec);
  std::ofstream out(Scheduled().file, std::ios::trunc);
  out << j.dump(2) << "\n";
  if (!out) Log::Error("could not write the notification schedule to " + Scheduled().file);
}
}  // namespace

void Notifications::SetScheduleFile(std::string path) {
  Scheduled().file = std::move(path);
  SaveSchedule();
}

void Notifications::CancelAllDisplayed() {}  // the desktop shows none

void Notifications::CancelAllScheduled() {
  Scheduled().scheduled.clear();
  SaveSchedule();
}

void Notifications::RegisterGroup(const NotificationChannelGroup& g) {
  Upsert(Scheduled().groups, g, [](auto& x) { return x.id; });
}

void Notifications::RegisterChannel(const NotificationChannel& c) {
  Upsert(Scheduled().channels, c, [](auto& x) { return x.id; });
}

void Notifications::Schedule(const ScheduledNotification& n) {
  Scheduled().scheduled.push_back(n);
  SaveSchedule();
}

const std::vector<ScheduledNotification>& Notifications::scheduled() { return Scheduled().scheduled; }
const std::vector<NotificationChannel>& Notifications::channels() { return Scheduled().channels; }

void Notifications::ResetForTests() { Scheduled() = NotificationState{}; }

}  // namespace wr

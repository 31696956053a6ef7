#include "platform/services/Notifications.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace wr {
namespace {
struct State {
  std::string file;
  std::vector<NotificationChannelGroup> groups;
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
};
State& S() {
  static State s;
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

void Save() {
  if (S().file.empty()) return;
  nlohmann::json j = nlohmann::json::array();
  for (auto& n : S().scheduled)
    j.push_back({{"channel", n.channel},
                 {"title", n.title},
                 {"text", n.text},
                 {"smallIcon", n.smallIcon},
                 {"fireTime", static_cast<long long>(n.fireTime)}});
  std::error_code ec;  // a first start may come before anything made the data directory
  std::filesystem::create_directories(std::filesystem::path(S().file).parent_path(), ec);
  std::ofstream out(S().file, std::ios::trunc);
  out << j.dump(2) << "\n";
  if (!out) Log::Error("could not write the notification schedule to " + S().file);
}
}  // namespace

void Notifications::SetScheduleFile(std::string path) {
  S().file = std::move(path);
  Save();
}

void Notifications::CancelAllDisplayed() {}  // the desktop shows none

void Notifications::CancelAllScheduled() {
  S().scheduled.clear();
  Save();
}

void Notifications::RegisterGroup(const NotificationChannelGroup& g) {
  Upsert(S().groups, g, [](auto& x) { return x.id; });
}

void Notifications::RegisterChannel(const NotificationChannel& c) {
  Upsert(S().channels, c, [](auto& x) { return x.id; });
}

void Notifications::Schedule(const ScheduledNotification& n) {
  S().scheduled.push_back(n);
  Save();
}

const std::vector<ScheduledNotification>& Notifications::scheduled() { return S().scheduled; }
const std::vector<NotificationChannel>& Notifications::channels() { return S().channels; }

void Notifications::ResetForTests() { S() = State{}; }

}  // namespace wr

/*
 * Keeps reminders in memory and mirrors them to a JSON file: setting the file loads what it holds,
 * and Schedule and CancelAllScheduled rewrite it whole. ParseSchedule reads the same five keys
 * that SaveSchedule writes, so the two must stay in step. Groups and channels live in memory only.
 */
#include "platform/services/Notifications.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace wr {
namespace {
struct NotificationsState {
  std::string file;
  std::vector<NotificationChannelGroup> groups;
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
};
NotificationsState& Notified() {
  static NotificationsState s;
  return s;
}

bool ReadReminderText(const nlohmann::json& entry, const char* key, std::string& out) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

bool ReadFireTime(const nlohmann::json& entry, std::time_t& out) {
  auto it = entry.find("fireTime");
  if (it == entry.end() || !it->is_number_integer()) return false;
  // Above INT64_MAX the signed conversion would wrap, so a fireTime of 9223372036854775808 is
  // refused.
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > INT64_MAX) return false;
  out = static_cast<std::time_t>(it->get<std::int64_t>());
  return true;
}

// A device keeps its schedule across launches; the stand-in reads back what it last wrote.
void LoadSchedule() {
  std::ifstream in(Notified().file, std::ios::binary);
  // With no file to read, the schedule in memory stays as it is.
  if (!in) return;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  Notified().scheduled = Notifications::ParseSchedule(text, error);
  if (!error.empty()) Log::Error("the notification schedule " + Notified().file + " is not usable: " + error);
}

// Replaces the item with the same key in place, so registering an id twice leaves one entry at its
// old position; a new key goes to the end.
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
  if (Notified().file.empty()) return;
  // An explicit array, since a default json value would be written as null when nothing is
  // scheduled, and ParseSchedule would reject that.
  nlohmann::json j = nlohmann::json::array();
  for (auto& n : Notified().scheduled)
    j.push_back({{"channel", n.channel},
                 {"title", n.title},
                 {"text", n.text},
                 {"smallIcon", n.smallIcon},
                 {"fireTime", static_cast<long long>(n.fireTime)}});
  std::error_code ec;  // a first start may come before anything made the data directory
  std::filesystem::create_directories(std::filesystem::path(Notified().file).parent_path(), ec);
  std::ofstream out(Notified().file, std::ios::trunc);
  out << j.dump(2) << "\n";
  if (!out) Log::Error("could not write the notification schedule to " + Notified().file);
}
}  // namespace

// Loading comes first because saving truncates the file. The save also creates the file when there
// was none.
void Notifications::SetScheduleFile(std::string path) {
  Notified().file = std::move(path);
  LoadSchedule();
  SaveSchedule();
}

std::vector<ScheduledNotification> Notifications::ParseSchedule(std::string_view text, std::string& error) {
  std::vector<ScheduledNotification> schedule;
  // With exceptions off, malformed text comes back as a discarded value.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) {
    error = "not a JSON array";
    return schedule;
  }
  for (const nlohmann::json& entry : j) {
    ScheduledNotification n;
    // An entry counts only when all five fields can be read: one without smallIcon is dropped
    // whole, with `error` left unset.
    if (entry.is_object() && ReadReminderText(entry, "channel", n.channel) &&
        ReadReminderText(entry, "title", n.title) && ReadReminderText(entry, "text", n.text) &&
        ReadReminderText(entry, "smallIcon", n.smallIcon) && ReadFireTime(entry, n.fireTime))
      schedule.push_back(std::move(n));
  }
  return schedule;
}

void Notifications::CancelAllDisplayed() {}  // the desktop shows none

void Notifications::CancelAllScheduled() {
  Notified().scheduled.clear();
  SaveSchedule();
}

void Notifications::RegisterGroup(const NotificationChannelGroup& g) {
  Upsert(Notified().groups, g, [](auto& x) { return x.id; });
}

void Notifications::RegisterChannel(const NotificationChannel& c) {
  Upsert(Notified().channels, c, [](auto& x) { return x.id; });
}

void Notifications::Schedule(const ScheduledNotification& n) {
  Notified().scheduled.push_back(n);
  SaveSchedule();
}

const std::vector<ScheduledNotification>& Notifications::scheduled() { return Notified().scheduled; }
const std::vector<NotificationChannel>& Notifications::channels() { return Notified().channels; }

// Clears the file path too, so later changes stay in memory and the file on disk is not touched.
void Notifications::ResetForTests() { Notified() = NotificationsState{}; }

}  // namespace wr

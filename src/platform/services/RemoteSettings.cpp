/*
 * Moves settings through two stages: FetchAsync reads the source into `fetched`, and ActivateAsync
 * copies that into `active`, the only map GetLong looks at. A new value therefore shows only after
 * a fetch and then an activation, both of which finish on the main loop.
 */
#include "platform/services/RemoteSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/MainLoopDispatch.h"

namespace wr {
namespace {
struct RemoteSettingsState {
  std::string source;
  bool completed = false;
  FetchStatus status = FetchStatus::NotFetched;
  std::map<std::string, std::int64_t> fetched, active;
};
RemoteSettingsState& Remote() {
  static RemoteSettingsState s;
  return s;
}

std::optional<std::map<std::string, std::int64_t>> ReadRemoteSource() {
  std::ifstream in(Remote().source, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return RemoteSettings::Parse(text.str());
}
}  // namespace

std::optional<std::map<std::string, std::int64_t>> RemoteSettings::Parse(std::string_view text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  std::map<std::string, std::int64_t> values;
  // Only whole numbers that fit in 64 signed bits pass: {"a":3,"b":3.5,"c":"3"} gives just a = 3.
  for (auto& [k, v] : j.items())
    if (v.is_number_integer() && !(v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX))
      values[k] = v.get<std::int64_t>();
  return values;
}

void RemoteSettings::SetSource(std::string path) { Remote().source = std::move(path); }

void RemoteSettings::FetchAsync(std::function<void()> onComplete) {
  // lastFetchStatus() keeps the previous result until the queued call runs.
  Remote().completed = false;
  RunOnMainLoop([onComplete = std::move(onComplete)] {
    // The source is read at this point, so a path set after FetchAsync but before this call still
    // counts; an empty path fails the fetch.
    auto values = Remote().source.empty() ? std::nullopt : ReadRemoteSource();
    Remote().status = values ? FetchStatus::Success : FetchStatus::Failure;
    // A failed fetch keeps the earlier values, which can still be activated.
    if (values) Remote().fetched = std::move(*values);
    Remote().completed = true;
    if (onComplete) onComplete();
  });
}

bool RemoteSettings::fetchCompleted() { return Remote().completed; }
FetchStatus RemoteSettings::lastFetchStatus() { return Remote().status; }

std::string RemoteSettings::StatusName(FetchStatus s) {
  switch (s) {
    case FetchStatus::NotFetched:
      return "Pending";
    case FetchStatus::Success:
      return "Success";
    case FetchStatus::Failure:
      return "Failure";
  }
  return "Failure";
}

void RemoteSettings::ActivateAsync(std::function<void()> onDone) {
  RunOnMainLoop([onDone = std::move(onDone)] {
    // Replaces the whole map, so a key missing from the last good fetch disappears from GetLong.
    Remote().active = Remote().fetched;
    if (onDone) onDone();
  });
}

std::optional<std::int64_t> RemoteSettings::GetLong(const std::string& key) {
  auto it = Remote().active.find(key);
  if (it == Remote().active.end()) return std::nullopt;
  return it->second;
}

void RemoteSettings::ResetForTests() { Remote() = RemoteSettingsState{}; }

}  // namespace wr

#include "platform/services/RemoteSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/MainLoopDispatch.h"

namespace wr {
namespace {
struct RemoteState {
  std::string source;
  bool completed = false;
  FetchStatus status = FetchStatus::NotFetched;
  std::map<std::string, std::int64_t> fetched, active;
};
RemoteState& Remote() {
  static RemoteState s;
  return s;
}

bool ReadSource(std::map<std::string, std::int64_t>& out) {
  std::ifstream in(Remote().source);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  auto j = nlohmann::json::parse(text.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  for (auto& [k, v] : j.items())
    if (v.is_number_integer()) out[k] = v.get<std::int64_t>();
  return true;
}
}  // namespace

void RemoteSettings::SetSource(std::string path) { Remote().source = std::move(path); }

void RemoteSettings::FetchAsync(std::function<void()> onComplete) {
  Remote().completed = false;
  RunOnMainLoop([onComplete = std::move(onComplete)] {
    std::map<std::string, std::int64_t> values;
    bool ok = !Remote().source.empty() && ReadSource(values);
    Remote().status = ok ? FetchStatus::Success : FetchStatus::Failure;
    if (ok) Remote().fetched = std::move(values);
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
    Remote().active = Remote().fetched;
    if (onDone) onDone();
  });
}

std::optional<std::int64_t> RemoteSettings::GetLong(const std::string& key) {
  auto it = Remote().active.find(key);
  if (it == Remote().active.end()) return std::nullopt;
  return it->second;
}

void RemoteSettings::ResetForTests() { Remote() = RemoteState{}; }

}  // namespace wr

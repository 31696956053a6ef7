#include "platform/services/RemoteSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/MainLoopDispatch.h"

namespace wr {
namespace {
struct State {
  std::string source;
  bool completed = false;
  FetchStatus status = FetchStatus::NotFetched;
  std::map<std::string, std::int64_t> fetched, active;
};
State& S() {
  static State s;
  return s;
}

bool ReadSource(std::map<std::string, std::int64_t>& out) {
  std::ifstream in(S().source);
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

void RemoteSettings::SetSource(std::string path) { S().source = std::move(path); }

void RemoteSettings::FetchAsync(std::function<void()> onComplete) {
  S().completed = false;
  RunOnMainLoop([onComplete = std::move(onComplete)] {
    std::map<std::string, std::int64_t> values;
    bool ok = !S().source.empty() && ReadSource(values);
    S().status = ok ? FetchStatus::Success : FetchStatus::Failure;
    if (ok) S().fetched = std::move(values);
    S().completed = true;
    if (onComplete) onComplete();
  });
}

bool RemoteSettings::fetchCompleted() { return S().completed; }
FetchStatus RemoteSettings::lastFetchStatus() { return S().status; }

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
    S().active = S().fetched;
    if (onDone) onDone();
  });
}

std::optional<std::int64_t> RemoteSettings::GetLong(const std::string& key) {
  auto it = S().active.find(key);
  if (it == S().active.end()) return std::nullopt;
  return it->second;
}

void RemoteSettings::ResetForTests() { S() = State{}; }

}  // namespace wr

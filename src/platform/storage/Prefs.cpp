#include "platform/storage/Prefs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace wr {
namespace {
constexpr const char* kFileName = "prefs.json";

std::optional<std::map<std::string, std::int64_t>>& Cache() {
  static std::optional<std::map<std::string, std::int64_t>> values;
  return values;
}

std::map<std::string, std::int64_t> ReadFile() {
  std::map<std::string, std::int64_t> values;
  std::string path = Storage::PathOf(kFileName);
  auto text = Storage::ReadFile(path);
  if (!text) return values;
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error("preferences in " + path + " are not a JSON object; starting without them");
    return values;
  }
  for (auto& [key, value] : j.items())
    if (value.is_number_integer()) values[key] = value.get<std::int64_t>();
  return values;
}

std::map<std::string, std::int64_t>& Values() {
  if (!Cache()) Cache() = ReadFile();
  return *Cache();
}

void Save() {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (auto& [key, value] : Values()) j[key] = value;
  std::string path = Storage::PathOf(kFileName);
  std::string error =
      Storage::WriteFileAtomic(path, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (!error.empty()) Log::Error("could not write the preferences to " + path + ": " + error);
}
}  // namespace

std::int64_t Prefs::GetInt(const std::string& key, std::int64_t defaultValue) {
  auto it = Values().find(key);
  return it == Values().end() ? defaultValue : it->second;
}

void Prefs::SetInt(const std::string& key, std::int64_t value) {
  Values()[key] = value;
  Save();
}

bool Prefs::HasKey(const std::string& key) { return Values().count(key) > 0; }

void Prefs::DeleteKey(const std::string& key) {
  if (Values().erase(key)) Save();
}

void Prefs::Reload() { Cache().reset(); }

}  // namespace wr

/*
 * Serves whole numbers from an in-memory map that is filled from the file on first use. SetInt,
 * and a DeleteKey that removes something, write the complete map back through Storage; a failed
 * write is logged and the change stays in memory.
 */
#include "platform/storage/Prefs.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace wr {
namespace {
constexpr const char* kPrefsFileName = "prefs.json";

// No value means the file has not been read yet; an empty map means it was read and gave nothing.
std::optional<std::map<std::string, std::int64_t>>& PrefsCache() {
  static std::optional<std::map<std::string, std::int64_t>> values;
  return values;
}

std::map<std::string, std::int64_t> ReadPrefsFile() {
  std::string path = Storage::PathOf(kPrefsFileName);
  auto text = Storage::ReadFile(path);
  // An absent or unreadable file counts as no preferences, without a log line.
  if (!text) return {};
  std::string error;
  auto values = Prefs::Parse(*text, error);
  if (!error.empty())
    Log::Error("preferences in " + path + " are not usable (" + error + "); starting without them");
  return values;
}

std::map<std::string, std::int64_t>& PrefsValues() {
  if (!PrefsCache()) PrefsCache() = ReadPrefsFile();
  return *PrefsCache();
}

void SavePrefsFile() {
  // Starts as an object, so an empty map is written as {} and not as null, which Parse would
  // reject.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (auto& [key, value] : PrefsValues()) j[key] = value;
  std::string path = Storage::PathOf(kPrefsFileName);
  std::string error =
      Storage::WriteFileAtomic(path, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (!error.empty()) Log::Error("could not write the preferences to " + path + ": " + error);
}
}  // namespace

std::map<std::string, std::int64_t> Prefs::Parse(std::string_view text, std::string& error) {
  std::map<std::string, std::int64_t> values;
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return values;
  }
  // Skips values such as 1.5, "7" and 9223372036854775808; the last would wrap to a negative
  // number.
  for (auto& [key, value] : j.items())
    if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX))
      values[key] = value.get<std::int64_t>();
  return values;
}

std::int64_t Prefs::GetInt(const std::string& key, std::int64_t defaultValue) {
  auto it = PrefsValues().find(key);
  return it == PrefsValues().end() ? defaultValue : it->second;
}

void Prefs::SetInt(const std::string& key, std::int64_t value) {
  PrefsValues()[key] = value;
  SavePrefsFile();
}

bool Prefs::HasKey(const std::string& key) { return PrefsValues().count(key) > 0; }

void Prefs::DeleteKey(const std::string& key) {
  if (PrefsValues().erase(key)) SavePrefsFile();
}

// Saves go to the current data directory, so after SetDataDir the old cached values would be
// written into the new one unless dropped here.
void Prefs::Reload() { PrefsCache().reset(); }

}  // namespace wr

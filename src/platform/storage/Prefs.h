#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace wr {

// Stored preferences: whole numbers by key, kept in "prefs.json" in the data directory and
// written through on every change.
class Prefs {
 public:
  static std::int64_t GetInt(const std::string& key, std::int64_t defaultValue = 0);
  static void SetInt(const std::string& key, std::int64_t value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  // Forgets what is in memory, so the next use reads the file again (a new data directory).
  static void Reload();

  // The preferences in the text of "prefs.json". Keys whose value is not a 64-bit whole
  // number are skipped; text that is not a JSON object gives none and sets `error`.
  static std::map<std::string, std::int64_t> Parse(std::string_view text, std::string& error);
};

}  // namespace wr

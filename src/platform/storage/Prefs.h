#pragma once
#include <cstdint>
#include <string>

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
};

}  // namespace wr

#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wr {

enum class FetchStatus { NotFetched, Success, Failure };

// The remote settings service. The desktop stand-in reads a JSON object of whole numbers from
// a file (the data directory's "remote_settings.json" unless another path is set); fetching
// completes on the main loop one frame later, as a networked service would.
class RemoteSettings {
 public:
  static void SetSource(std::string path);
  // Starts a fetch; `onComplete` runs on a later frame with the fetch finished.
  static void FetchAsync(std::function<void()> onComplete);
  static bool fetchCompleted();
  static FetchStatus lastFetchStatus();
  static std::string StatusName(FetchStatus s);
  // Makes the fetched values current, then calls `onDone`.
  static void ActivateAsync(std::function<void()> onDone);
  // A fetched-and-activated value; empty when the key is missing or not a whole number.
  static std::optional<std::int64_t> GetLong(const std::string& key);
  // The whole numbers of a settings text (other values are skipped); nothing when the text
  // is not a JSON object, which fails the fetch.
  static std::optional<std::map<std::string, std::int64_t>> Parse(std::string_view text);
  static void ResetForTests();
};

}  // namespace wr

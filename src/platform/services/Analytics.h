#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace wr {

// The analytics service. The desktop stand-in appends one JSON line per event to a file
// (when a file is set): {"time":<unix seconds>,"event":name,"params":{...}}.
class Analytics {
 public:
  using Value = std::variant<std::string, double>;
  using Params = std::vector<std::pair<std::string, Value>>;

  static void SetFile(std::string path);
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const Params& params);
};

}  // namespace wr

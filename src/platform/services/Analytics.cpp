/*
 * Turns each event into one line of JSON and appends it to the set file, opening the file anew per
 * event; with no file set, events are dropped.
 */
#include "platform/services/Analytics.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace wr {
namespace {
std::string& File() {
  static std::string file;
  return file;
}

void Append(nlohmann::ordered_json line) {
  if (File().empty()) return;
  std::ofstream out(File(), std::ios::app);
  // Invalid UTF-8 in a name or value is replaced, where the default handler would throw.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out) Log::Warning("could not append the analytics event to " + File());
}

nlohmann::ordered_json EventLine(const std::string& name) {
  return {{"time", static_cast<long long>(std::time(nullptr))}, {"event", name}};
}
}  // namespace

void Analytics::SetFile(std::string path) { File() = std::move(path); }

void Analytics::LogEvent(const std::string& name) { Append(EventLine(name)); }

void Analytics::LogEvent(const std::string& name, const Params& params) {
  // Made an object up front so that empty params give {} instead of null; a repeated key keeps its
  // last value.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  // clang 14 cannot capture a structured binding, so the pair is taken whole.
  for (const auto& param : params)
    std::visit([&values, &param](const auto& v) { values[param.first] = v; }, param.second);
  nlohmann::ordered_json line = EventLine(name);
  line["params"] = std::move(values);
  Append(std::move(line));
}

}  // namespace wr

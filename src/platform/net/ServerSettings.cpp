/*
 * Turns the settings text into server addresses, one per region. Load reads the file, hands its
 * text to Parse, logs a reported error and then lays the command-line address over the result.
 * AddressFor looks at that override first, then at the region map. SetCommandLineServer and Load
 * share one stored address, so it must be set before the Load that should see it.
 */
#include "platform/net/ServerSettings.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace wr {

namespace server_settings {
// The static lives inside the function, so it is built on first use, and the returned reference
// lets the setter write the same object Load reads.
std::optional<ServerAddress>& CommandLineServer() {
  static std::optional<ServerAddress> address;
  return address;
}

// A missing key or a value of another type leaves `out` as it was, which keeps the member's
// default.
void ReadText(const nlohmann::json& json, const char* key, std::string& out) {
  if (auto it = json.find(key); it != json.end() && it->is_string()) out = it->get<std::string>();
}
}  // namespace server_settings

std::optional<ServerAddress> ParseServerAddress(const std::string& text) {
  // Splitting at the last colon keeps earlier ones in the host: "::1:7777" gives host "::1" and
  // port 7777.
  auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  unsigned port = 0;
  const char* begin = text.data() + colon + 1;
  const char* end = text.data() + text.size();
  auto [last, ec] = std::from_chars(begin, end, port);
  // `last != end` rejects "host:80x", and an empty port fails in from_chars. The port is parsed as
  // unsigned, so 70000 is caught here instead of wrapping in the cast below.
  if (ec != std::errc{} || last != end || port == 0 || port > 65535) return std::nullopt;
  return ServerAddress{text.substr(0, colon), static_cast<std::uint16_t>(port)};
}

ServerAddress ServerSettings::AddressFor(const std::string& region) const {
  if (override) return *override;
  auto it = regions.find(region);
  return it == regions.end() ? ServerAddress{} : it->second;
}

ServerSettings ServerSettings::Parse(const std::string& text, std::string& error) {
  ServerSettings settings;
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // takes the error path below.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    error = "server settings are not a JSON object";
    return settings;
  }
  server_settings::ReadText(json, "appId", settings.appId);
  server_settings::ReadText(json, "appVersion", settings.appVersion);
  server_settings::ReadText(json, "defaultRegion", settings.defaultRegion);
  if (auto regions = json.find("regions"); regions != json.end() && regions->is_object()) {
    for (const auto& [code, value] : regions->items()) {
      std::optional<ServerAddress> address =
          value.is_string() ? ParseServerAddress(value.get<std::string>()) : std::nullopt;
      // A bad entry is left out of the map and reported, while the other regions still load.
      if (address)
        settings.regions[code] = *address;
      else
        error = "region " + code + " wants \"HOST:PORT\"";
    }
  }
  return settings;
}

ServerSettings ServerSettings::Load() {
  ServerSettings settings;
  std::string path = Storage::PathOf(kFileName);
  if (std::optional<std::string> text = Storage::ReadFile(path)) {
    std::string error;
    settings = Parse(*text, error);
    if (!error.empty()) Log::Error(path + ": " + error);
  }
  // Must follow Parse, whose result replaces the whole struct.
  settings.override = server_settings::CommandLineServer();
  return settings;
}

void ServerSettings::SetCommandLineServer(std::optional<ServerAddress> address) {
  server_settings::CommandLineServer() = std::move(address);
}

}  // namespace wr

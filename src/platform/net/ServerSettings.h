#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace wr {

struct ServerAddress {
  std::string host = "127.0.0.1";
  std::uint16_t port = 7777;
};

// "HOST:PORT" with a port from 1 to 65535.
std::optional<ServerAddress> ParseServerAddress(const std::string& text);

// Where the room service of each region is reached, and who this client says it is. Read from
// "server_settings.json" in the data directory:
//   {"appId": "wobble-rumble", "appVersion": "1", "defaultRegion": "asia",
//    "regions": {"asia": "127.0.0.1:7777", "eu": "10.0.0.5:7777"}}
// Every key is optional; a region without an address uses 127.0.0.1:7777. `--server` overrides
// the address of every region.
struct ServerSettings {
  static constexpr const char* kFileName = "server_settings.json";

  std::string appId = "wobble-rumble";
  std::string appVersion = "1";
  std::string defaultRegion = "asia";
  std::map<std::string, ServerAddress> regions;
  std::optional<ServerAddress> override;

  ServerAddress AddressFor(const std::string& region) const;

  // The data directory's file; defaults when it is missing, defaults and an error line when it
  // cannot be read.
  static ServerSettings Load();
  static ServerSettings Parse(const std::string& text, std::string& error);
  // The --server address, kept for every later Load.
  static void SetCommandLineServer(std::optional<ServerAddress> address);
};

}  // namespace wr

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ServiceConfig.h"

namespace rooms {

struct HostPort {
  std::string host;
  std::uint16_t port = 0;
};

// "HOST:PORT" with a port from 1 to 65535.
std::optional<HostPort> ParseHostPort(const std::string& text);

struct ServiceOptions {
  std::string bind = "127.0.0.1";
  std::uint16_t port = 7777;
  std::optional<HostPort> redis;
  std::optional<HostPort> advertise;  // the address other processes give clients for this one
  ServiceConfig config;
  int gamePorts = 0;  // game hosts on the ports after `port`; with none the lobby holds the rooms
  int threads = 0;    // 0: one per processor allowed, at most one per host
  bool showHelp = false;
};

struct ParsedOptions {
  ServiceOptions options;
  std::string error;  // one line; empty when the command line is good
};

ParsedOptions ParseServiceOptions(const std::vector<std::string>& args);
const char* ServiceUsage();

}  // namespace rooms

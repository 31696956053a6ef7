/*
 * Turns the server's argument list into settings, or into one line saying what is wrong with it.
 * ParseServiceOptions walks the list as flag and value pairs, --help being the one flag that
 * stands alone, and stops at the first bad entry. Values land in ServiceOptions or in the
 * ServiceConfig inside it. Rules that span several options wait until the walk is over, since
 * flags may come in any order.
 */
#include "ServiceOptions.h"

#include <charconv>

#include "platform/net/wire/WireLimits.h"

namespace rooms {

namespace service_options {
constexpr long kMaxGamePorts = 64;
constexpr long kMaxThreads = 64;

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "80x" fails on the end check, while empty text and a value too big for long fail on the error
// code. Both bounds are inclusive.
std::optional<long> ParseNumber(const std::string& text, long lo, long hi) {
  long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < lo || value > hi) return std::nullopt;
  return value;
}

// A flag missing from this list is refused as unknown before its branch in ParseServiceOptions is
// reached, so a new option has to be added in both places.
bool TakesValue(const std::string& flag) {
  for (const char* known : {"--port", "--bind", "--max-rooms", "--max-peers-per-room", "--region", "--redis",
                            "--advertise", "--app-id", "--app-version", "--game-ports", "--threads"})
    if (flag == known) return true;
  return false;
}
}  // namespace service_options

std::optional<HostPort> ParseHostPort(const std::string& text) {
  // The last colon splits, so a host may hold colons itself: "::1:7777" gives host "::1" and port
  // 7777. A colon in first place would mean an empty host and is refused.
  auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  auto port = service_options::ParseNumber(text.substr(colon + 1), 1, 65535);
  if (!port) return std::nullopt;
  return HostPort{text.substr(0, colon), static_cast<std::uint16_t>(*port)};
}

const char* ServiceUsage() {
  return "usage: wobble-rooms [options]\n"
         "  --port N                 UDP port to listen on (default 7777)\n"
         "  --bind ADDR              address to listen on (default 127.0.0.1)\n"
         "  --max-rooms N            rooms this process holds at most (default 5000)\n"
         "  --max-peers-per-room N   peers a room holds at most (default 16, up to 64)\n"
         "  --region CODE            serve this region only (default: asia eu jp sa kr tr us)\n"
         "  --redis HOST:PORT        share the room directory with other processes in Redis\n"
         "  --advertise HOST:PORT    address given to clients sent here by other processes\n"
         "                           (default: the bind address and port)\n"
         "  --game-ports N           game hosts on the N ports after --port; the lobby on --port\n"
         "                           sends each new room to one of them in turn (default 0: the\n"
         "                           lobby holds the rooms; one host holds 4095 connections)\n"
         "  --threads N              threads serving the hosts (default: one per processor\n"
         "                           allowed, at most one per host)\n"
         "  --app-id ID              application served (default wobble-rumble)\n"
         "  --app-version V          client version served; others are refused (default 1)\n"
         "  --help                   show this text\n";
}

// A repeated option overwrites the earlier one. --help does not end the walk, so a bad option
// after it is still reported as an error.
ParsedOptions ParseServiceOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  ServiceOptions& o = parsed.options;
  auto fail = [&](std::string line) {
    parsed.error = std::move(line);
    return parsed;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help") {
      o.showHelp = true;
      continue;
    }
    if (!service_options::TakesValue(flag)) return fail("unknown option " + flag + " (see --help)");
    if (i + 1 >= args.size()) return fail(flag + " needs a value (see --help)");
    // Steps past the value, so the loop's own increment lands on the next flag. The value is taken
    // as it is, even when it starts with dashes.
    const std::string& value = args[++i];
    auto number = [&](long lo, long hi) { return service_options::ParseNumber(value, lo, hi); };
    if (flag == "--port") {
      auto port = number(1, 65535);
      if (!port) return fail("--port wants a number from 1 to 65535, not " + value);
      o.port = static_cast<std::uint16_t>(*port);
    } else if (flag == "--bind") {
      o.bind = value;
    } else if (flag == "--max-rooms") {
      auto rooms = number(1, 1000000);
      if (!rooms) return fail("--max-rooms wants a number from 1 to 1000000, not " + value);
      o.config.maxRooms = static_cast<int>(*rooms);
    } else if (flag == "--max-peers-per-room") {
      // The bound is the wire format's, but the message below and the usage text spell it as 64;
      // all three must change together.
      auto peers = number(1, wr::wire::kMaxPeersPerRoom);
      if (!peers) return fail("--max-peers-per-room wants a number from 1 to 64, not " + value);
      o.config.maxPeersPerRoom = static_cast<int>(*peers);
    } else if (flag == "--region") {
      // Replaces the whole default list, so the last --region given is the only one served.
      o.config.regions = {value};
    } else if (flag == "--redis") {
      o.redis = ParseHostPort(value);
      if (!o.redis) return fail("--redis wants HOST:PORT, not " + value);
    } else if (flag == "--advertise") {
      o.advertise = ParseHostPort(value);
      if (!o.advertise) return fail("--advertise wants HOST:PORT, not " + value);
    } else if (flag == "--game-ports") {
      auto ports = number(0, service_options::kMaxGamePorts);
      if (!ports) return fail("--game-ports wants a number from 0 to 64, not " + value);
      o.gamePorts = static_cast<int>(*ports);
    } else if (flag == "--threads") {
      auto threads = number(1, service_options::kMaxThreads);
      if (!threads) return fail("--threads wants a number from 1 to 64, not " + value);
      o.threads = static_cast<int>(*threads);
    } else if (flag == "--app-id") {
      o.config.appId = value;
    } else if (flag == "--app-version") {
      o.config.appVersion = value;
    }
  }
  // Game hosts take the ports right after --port: 65500 with 35 game ports ends at 65535 and
  // passes, with 36 it fails. The sum is made in int, so it cannot wrap round at 16 bits.
  if (o.port + o.gamePorts > 65535) return fail("--game-ports would go past port 65535");
  HostPort advertised = o.advertise.value_or(HostPort{o.bind, o.port});
  // The advertised port can be higher than the bound one and needs its own check: --advertise with
  // port 65530 and 10 game ports would reach 65540.
  if (advertised.port + o.gamePorts > 65535) return fail("--game-ports would go past advertised port 65535");
  o.config.address = advertised.host + ":" + std::to_string(advertised.port);
  return parsed;
}

}  // namespace rooms

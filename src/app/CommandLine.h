#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/ServerSettings.h"

namespace wr {

// How --online enters a room: a public match, a private room made or joined by code, or the
// online-map matching of the map selection (5 to 10 peers, bots after the wait).
enum class OnlineMode { Solo, Host, Join, Map };

struct OnlineOptions {
  OnlineMode mode = OnlineMode::Solo;
  std::string roomCode;  // join
  std::optional<int> map;
  int peers = 2;  // solo: the room's size; host: start once this many are in
};

// What the wobble executable was asked to do.
struct AppOptions {
  bool headless = false;
  bool autoplay = false;
  bool demo = false;
  bool pvp = false;  // one whole PvP run from the home scene
  bool help = false;
  long long frames = -1;
  std::optional<std::uint64_t> seed;
  std::optional<int> scene;
  int rounds = 0;
  std::string dataDir;
  std::string screenshot;
  std::optional<ServerAddress> server;  // the room service for every region
  std::string tapLog;
  int windowWidth = 0;  // 0: the window's own default size
  int windowHeight = 0;
  std::optional<OnlineOptions> online;
  std::optional<int> map;    // --map, for --online
  std::optional<int> peers;  // --peers, for --online
  int pace = 1;              // --pace: an online peer runs this many times faster than real time
};

struct ParseResult {
  AppOptions options;
  std::string error;  // empty when the command line was valid
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace wr

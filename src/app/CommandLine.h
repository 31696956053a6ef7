#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/ServerSettings.h"

namespace wr {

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
};

struct ParseResult {
  AppOptions options;
  std::string error;  // empty when the command line was valid
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace wr

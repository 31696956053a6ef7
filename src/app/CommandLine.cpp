/*
 * Turns the game's arguments into AppOptions, or into an error text. ParseCommandLine handles
 * plain switches itself, gives --online to ParseOnline, and looks up the options that take one
 * value in a table of setters. Each setter checks and stores its value and returns an empty string
 * on success. The loop stops at the first error; once it is through, the combinations of options
 * are checked, ending with CheckOnline, which also completes the online settings.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace wr {
namespace {

// Big enough to hold a thumb-sized interface, small enough for any display we meet.
constexpr int kLeastWindowSide = 320;
constexpr int kMostWindowSide = 7680;

// Accepts only text that is a number from end to end, and the type of out sets the range: an
// unsigned one refuses a minus sign. Text such as "12x" returns false but leaves 12 in out, so a
// caller must not use out after a failure.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

using ValueSetter = std::function<std::string(AppOptions&, const std::string&)>;

bool WindowSide(const std::string& text, int& side) {
  return ParseNumber(text, side) && side >= kLeastWindowSide && side <= kMostWindowSide;
}

// The error texts for peers and pace, and the usage text for pace, spell these limits out in
// digits, so a new limit needs new wording there.
constexpr int kMaxPublicPeers = 10;
constexpr int kMaxPrivatePeers = 4;
constexpr int kMaxPace = 8;

// The second word of "--online join CODE" is taken here; the others take none.
std::string ParseOnline(AppOptions& o, const std::vector<std::string>& args, std::size_t& i) {
  // The index is shared with the caller's loop and is left on the last word taken: the mode, or
  // for join the room code. "--online join ABCD" thus moves it two places, and the caller's
  // increment reaches the next option.
  static const std::map<std::string, OnlineMode> modes = {{"solo", OnlineMode::Solo},
                                                          {"host", OnlineMode::Host},
                                                          {"join", OnlineMode::Join},
                                                          {"map", OnlineMode::Map}};
  if (i + 1 >= args.size()) return "--online needs solo, host, join CODE or map";
  auto mode = modes.find(args[++i]);
  if (mode == modes.end()) return "--online needs solo, host, join CODE or map, got '" + args[i] + "'";
  // Starts from fresh online settings, so a second --online drops the mode and room code of the
  // first.
  o.online.emplace().mode = mode->second;
  if (mode->second != OnlineMode::Join) return "";
  if (i + 1 >= args.size()) return "--online join needs a room code";
  o.online->roomCode = args[++i];
  return "";
}

// Completes the online options from --map and --peers.
std::string CheckOnline(AppOptions& o) {
  // Without --online, these options would have no effect and are refused instead. Pace is compared
  // with 1, so a plain --pace 1 passes unnoticed.
  if (!o.online) return o.map || o.peers || o.pace != 1 ? "--map, --peers and --pace go with --online" : "";
  OnlineOptions& online = *o.online;
  // Copied here and not in the setters, because --map and --peers may come before --online, when
  // there is nothing to copy into. Without --peers the online settings keep their own default.
  online.map = o.map;
  online.peers = o.peers.value_or(online.peers);
  if (o.pvp || o.scene) return "--online starts its own map; it takes no --pvp or --scene";
  // Only a joining peer may leave the map out.
  if (online.mode != OnlineMode::Join && !online.map) return "--online needs --map N";
  // The --peers setter lets up to 10 through because the mode may not be known yet. A host asking
  // for 5 is therefore turned away only here.
  if (online.mode == OnlineMode::Host && online.peers > kMaxPrivatePeers)
    return "--peers: a private room holds at most 4 peers";
  return "";
}

// Built on the first call and kept for later ones. An option added here needs no change in
// ParseCommandLine unless it clashes with others.
const std::map<std::string, ValueSetter>& ValueOptions() {
  static const std::map<std::string, ValueSetter> table = {
      {"--frames",
       [](AppOptions& o, const std::string& v) -> std::string {
         if (!ParseNumber(v, o.frames) || o.frames < 0)
           return "--frames needs a whole number >= 0, got '" + v + "'";
         return "";
       }},
      {"--seed",
       [](AppOptions& o, const std::string& v) -> std::string {
         // Read as an unsigned 64-bit number, so "-1" is refused by the parser itself and no range
         // check is needed.
         std::uint64_t s;
         if (!ParseNumber(v, s)) return "--seed needs a whole number >= 0, got '" + v + "'";
         o.seed = s;
         return "";
       }},
      {"--scene",
       [](AppOptions& o, const std::string& v) -> std::string {
         int n;
         if (!ParseNumber(v, n) || n < 0) return "--scene needs a scene number >= 0, got '" + v + "'";
         o.scene = n;
         return "";
       }},
      {"--rounds",
       [](AppOptions& o, const std::string& v) -> std::string {
         // Zero is refused, so the later checks can read a count above zero as a sign that
         // --rounds was given.
         if (!ParseNumber(v, o.rounds) || o.rounds < 1)
           return "--rounds needs a whole number >= 1, got '" + v + "'";
         return "";
       }},
      {"--data-dir",
       [](AppOptions& o, const std::string& v) -> std::string {
         if (v.empty()) return "--data-dir needs a directory";
         o.dataDir = v;
         return "";
       }},
      {"--server",
       [](AppOptions& o, const std::string& v) -> std::string {
         o.server = ParseServerAddress(v);
         if (!o.server) return "--server needs HOST:PORT, got '" + v + "'";
         return "";
       }},
      {"--map",
       [](AppOptions& o, const std::string& v) -> std::string {
         // Parsed into a local first, so that o.map is set only by a good value and CheckOnline
         // can tell whether the option was given.
         int n;
         if (!ParseNumber(v, n) || n < 1 || n > 18)
           return "--map needs a map number from 1 to 18, got '" + v + "'";
         o.map = n;
         return "";
       }},
      {"--peers",
       [](AppOptions& o, const std::string& v) -> std::string {
         int n;
         if (!ParseNumber(v, n) || n < 2 || n > kMaxPublicPeers)
           return "--peers needs a number of peers from 2 to 10, got '" + v + "'";
         o.peers = n;
         return "";
       }},
      {"--pace",
       [](AppOptions& o, const std::string& v) -> std::string {
         if (!ParseNumber(v, o.pace) || o.pace < 1 || o.pace > kMaxPace)
           return "--pace needs a whole number from 1 to 8, got '" + v + "'";
         return "";
       }},
      {"--tap-log",
       [](AppOptions& o, const std::string& v) -> std::string {
         if (v.empty()) return "--tap-log needs a file name";
         o.tapLog = v;
         return "";
       }},
      {"--window",
       [](AppOptions& o, const std::string& v) -> std::string {
         // Splits at the first x: "1280x720" gives 1280 and 720. A missing side, or a second x as
         // in "800x600x2", fails because each half must be a whole number.
         const std::size_t x = v.find('x');
         if (x == std::string::npos || !WindowSide(v.substr(0, x), o.windowWidth) ||
             !WindowSide(v.substr(x + 1), o.windowHeight))
           return "--window needs WIDTHxHEIGHT, each " + std::to_string(kLeastWindowSide) + " to " +
                  std::to_string(kMostWindowSide) + ", got '" + v + "'";
         return "";
       }},
      {"--screenshot",
       [](AppOptions& o, const std::string& v) -> std::string {
         if (v.empty()) return "--screenshot needs a file name";
         o.screenshot = v;
         return "";
       }},
  };
  return table;
}

}  // namespace

// Later options overwrite earlier ones of the same name. Help does not stop the loop, so a bad
// option after it still gives an error. Inside the loop the first error returns at once; after it
// each failed check replaces the message before it, so the last one is what the user sees.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  AppOptions& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--pvp") {
      o.pvp = true;
    } else if (a == "--online") {
      r.error = ParseOnline(o, args, i);
      if (!r.error.empty()) return r;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (auto it = ValueOptions().find(a); it != ValueOptions().end()) {
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return r;
      }
      // Takes the next word whatever it looks like, so "--scene --demo" fails as a bad scene
      // number and does not switch the demo on.
      r.error = it->second(o, args[++i]);
      if (!r.error.empty()) return r;
    } else {
      r.error = "unknown option '" + a + "' (see --help)";
      return r;
    }
  }
  // "--pvp --rounds 3" sets this message first, and the --pvp check below then replaces it with
  // its own.
  if (o.rounds > 0 && !o.scene && !o.online) r.error = "--rounds needs --scene or --online";
  // --map and --peers alone make no online round.
  // A run of rounds ends when the last round goes home, a moment no frame count names.
  if (o.rounds > 0 && !o.screenshot.empty())
    r.error = "--screenshot cannot be combined with --rounds; picture a round with --scene N --frames N";
  // An accepted side is at least 320, so a width above zero shows that --window was given.
  if (o.headless && o.windowWidth > 0) r.error = "--window sizes the window; --headless has none";
  if (o.pvp && (o.scene || o.rounds > 0))
    r.error = "--pvp starts from the home scene; it takes no --scene or --rounds";
  // Called even when a check above has failed, but replaces that message only if it has one of its
  // own.
  if (std::string online = CheckOnline(o); !online.empty()) r.error = online;
  return r;
}

// The defaults and ranges are written out by hand, so they must be kept in step with the setters
// above.
const char* UsageText() {
  return "usage: wobble [options]\n"
         "  --headless         no window and no audio; frames advance 1/60 s as fast as possible\n"
         "  --data-dir DIR     where database.txt and the preferences live\n"
         "  --seed N           seed the random generator\n"
         "  --scene N          start in scene N (0 home, 1..18 maps)\n"
         "  --autoplay         the local player is steered by the bot brain\n"
         "  --rounds K         with --scene: play K rounds, one JSON line per round\n"
         "  --pvp              play one whole PvP run from the home scene, one JSON line per round\n"
         "  --frames N         quit after N frames\n"
         "  --screenshot FILE  write a PNG of the last frame before quitting (needs a window;\n"
         "                     not with --rounds)\n"
         "  --window WxH       the window's size in pixels (default 1280x720)\n"
         "  --server HOST:PORT the room service to use (else server_settings.json)\n"
         "  --online solo      a public match on --map N for --peers K (default 2), started when full\n"
         "  --online host      make a private room, print its code, start --map N once --peers K are in\n"
         "  --online join CODE join a private room by its code\n"
         "  --online map       match --map N as an online map: 5 to 10 peers, bots after the wait\n"
         "  --pace N           online: play N times faster than real time (every peer the same N)\n"
         "  --demo             the developer scene (light, character, camera)\n"
         "  --tap-log FILE     keep FILE listing the buttons on screen (for window scripts)\n";
}

}  // namespace wr

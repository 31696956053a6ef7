// Online play measured: a public match of ten headless game processes on map 2 through the
// real room service on loopback, each peer's traffic per second of play up and down; and the
// delay from one peer's move to another peer's screen (the service's relay, plus the 20 Hz
// send period and the 100 ms the receiving body renders behind its stream).
//
//   wr_bench --benchmark_filter=Online
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "match/NetworkBody.h"
#include "platform/net/RoomClient.h"
#include "server/TestProcess.h"

namespace wr::bench {
namespace online_round_bench {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPeers = 10;
constexpr const char* kPace = "2";  // twice real time; traffic is counted per second of play
constexpr auto kRoundLimit = 180s;
constexpr int kDelaySamples = 200;
// Peers that ask at the same moment may each find no room and make one of their own; a step
// between them lets the first room be found.
constexpr auto kJoinStep = 500ms;

std::optional<nlohmann::json> RoundLine(const std::string& output) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("{\"", 0) == 0 && line.find("winnerName") != std::string::npos)
      return nlohmann::json::parse(line);
  return std::nullopt;
}

void BM_OnlineRoundTraffic(benchmark::State& state) {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("wr_online_bench_" + std::to_string(std::random_device{}()));
  test::RoomsServer server;
  if (!server.Start()) return state.SkipWithError("the room service did not start");
  double up = 0, down = 0, seconds = 0;
  int lines = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<test::TestProcess>> peers;
    for (int i = 1; i <= kPeers; ++i) {
      std::filesystem::path dir = root / ("peer" + std::to_string(i));
      std::filesystem::create_directories(dir);
      peers.push_back(std::make_unique<test::TestProcess>());
      peers.back()->Start({WR_WOBBLE_EXE, "--headless", "--autoplay", "--rounds", "1", "--pace", kPace,
                           "--seed", std::to_string(i), "--data-dir", dir.string(), "--server",
                           "127.0.0.1:" + std::to_string(server.port), "--online", "solo", "--map", "2",
                           "--peers", std::to_string(kPeers)});
      std::this_thread::sleep_for(kJoinStep);
    }
    for (auto& peer : peers) {
      if (!peer->WaitForExit(kRoundLimit)) continue;
      std::optional<nlohmann::json> line = RoundLine(peer->output());
      if (!line || !line->value("online", false)) continue;
      up += (*line)["bytesUp"].get<double>();
      down += (*line)["bytesDown"].get<double>();
      seconds += (*line)["sessionSeconds"].get<double>();
      ++lines;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  if (lines == 0) return state.SkipWithError("no peer finished its round online");
  state.counters["peersFinished"] = lines;
  state.counters["bytesUpPerSecond"] = up / seconds;
  state.counters["bytesDownPerSecond"] = down / seconds;
}

bool Pump(RoomClient& a, RoomClient& b, const std::function<bool()>& done) {
  auto deadline = Clock::now() + 3s;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    a.Service();
    b.Service();
    std::this_thread::sleep_for(100us);
  }
  return true;
}

void BM_OnlineMoveToScreenDelay(benchmark::State& state) {
  test::RoomsServer server;
  if (!server.Start()) return state.SkipWithError("the room service did not start");
  RoomClient mover, watcher;
  bool moverIn = false, watcherIn = false;
  mover.events.joinedRoom = [&] { moverIn = true; };
  watcher.events.joinedRoom = [&] { watcherIn = true; };
  std::int32_t seen = -1;
  watcher.events.state = [&](const StateUpdate& u) { seen = static_cast<std::int32_t>(u.pose.position[0]); };
  mover.Connect("127.0.0.1", server.port, "eu");
  watcher.Connect("127.0.0.1", server.port, "eu");
  if (!Pump(mover, watcher, [&] { return mover.isConnected() && watcher.isConnected(); }))
    return state.SkipWithError("no connection");
  mover.CreateRoom("delay", {});
  if (!Pump(mover, watcher, [&] { return moverIn; })) return state.SkipWithError("no room");
  watcher.JoinRoom("delay");
  mover.CreateObject("Body", {});
  if (!Pump(mover, watcher, [&] { return watcherIn && !watcher.room()->objects.empty(); }))
    return state.SkipWithError("no object");
  const std::uint32_t body = watcher.room()->objects.begin()->first;
  double relay = 0;
  int samples = 0;
  for (auto _ : state) {
    for (int i = 0; i < kDelaySamples; ++i) {
      wire::ObjectPose pose;
      pose.position = {static_cast<float>(i), 0, 0};
      auto sent = Clock::now();
      mover.SendState(body, pose);
      if (!Pump(mover, watcher, [&] { return seen == i; })) continue;  // an unreliable update lost
      relay += std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
      ++samples;
    }
  }
  if (samples == 0) return state.SkipWithError("no update arrived");
  const double relayMs = relay / samples;
  state.counters["relayMs"] = relayMs;
  // On average a move waits half a send period to leave, then renders 100 ms behind.
  state.counters["moveToScreenMs"] =
      relayMs + NetworkBody::kSendInterval * 1000 / 2 + NetworkBody::kRenderDelay * 1000;
}

}  // namespace online_round_bench

BENCHMARK(online_round_bench::BM_OnlineRoundTraffic)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(online_round_bench::BM_OnlineMoveToScreenDelay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace wr::bench

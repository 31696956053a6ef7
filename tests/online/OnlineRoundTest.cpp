// Whole online rounds: real headless game processes meeting on the real room service on
// loopback, each playing with the bot brain at the wheel and printing its round line.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "data/DataBaseJson.h"
#include "platform/storage/Storage.h"
#include "server/TestProcess.h"

namespace wr::test {
namespace online_round_test {

using namespace std::chrono_literals;
// Peers play four times faster than real time, all alike, so a round fits the test's time.
constexpr const char* kPace = "4";
constexpr auto kRoundTimeout = 60s;
constexpr auto kJoinStep = 1s;

// One game process with its own data folder.
struct Peer {
  TestProcess process;
  std::filesystem::path dir;

  // The round line it printed, once it has exited.
  std::optional<nlohmann::json> RoundLine() const {
    std::istringstream lines(process.output());
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("{\"", 0) == 0 && line.find("winnerName") != std::string::npos)
        return nlohmann::json::parse(line);
    return std::nullopt;
  }
  // The player's own name in its save (the league's last row).
  std::string Name() const {
    auto text = Storage::ReadFile((dir / "database.txt").string());
    DatabaseReadResult read = ReadDatabaseJson(text.value_or(""));
    return read.database ? read.database->leaderboard.back().namePlayer : "";
  }
};

class OnlineRoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    root = std::filesystem::temp_directory_path() / ("wr_online_" + std::to_string(rd()));
    ASSERT_TRUE(server.Start()) << server.process.output();
  }
  void TearDown() override {
    peers.clear();  // stops any peer still running
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  Peer& StartPeer(const std::vector<std::string>& online, const std::string& remoteSettings = "") {
    auto peer = std::make_unique<Peer>();
    int seed = static_cast<int>(peers.size()) + 1;  // a different player name each
    peer->dir = root / ("peer" + std::to_string(seed));
    std::filesystem::create_directories(peer->dir);
    if (!remoteSettings.empty())
      Storage::WriteFileAtomic((peer->dir / "remote_settings.json").string(), remoteSettings);
    std::vector<std::string> argv = {WR_WOBBLE_EXE,
                                     "--headless",
                                     "--autoplay",
                                     "--rounds",
                                     "1",
                                     "--pace",
                                     kPace,
                                     "--seed",
                                     std::to_string(seed),
                                     "--data-dir",
                                     peer->dir.string(),
                                     "--server",
                                     "127.0.0.1:" + std::to_string(server.port)};
    argv.insert(argv.end(), online.begin(), online.end());
    EXPECT_TRUE(peer->process.Start(argv));
    peers.push_back(std::move(peer));
    return *peers.back();
  }

  // The code a host printed for its private room.
  static std::string RoomCode(Peer& host) {
    if (!host.process.WaitForOutput("{\"room\": \"", 10s)) return "";
    const std::string& out = host.process.output();
    std::size_t at = out.find("{\"room\": \"") + 10;
    return out.substr(at, out.find('"', at) - at);
  }

  // Every peer's round line, after each has exited by itself with 0.
  std::vector<nlohmann::json> RoundLines() {
    std::vector<nlohmann::json> lines;
    for (auto& peer : peers) {
      EXPECT_TRUE(peer->process.WaitForExit(kRoundTimeout)) << peer->process.output();
      EXPECT_EQ(peer->process.exitCode(), 0) << peer->process.output();
      std::optional<nlohmann::json> line = peer->RoundLine();
      EXPECT_TRUE(line) << peer->process.output();
      if (line) lines.push_back(*line);
    }
    return lines;
  }

  std::filesystem::path root;
  RoomsServer server;
  std::vector<std::unique_ptr<Peer>> peers;
};

TEST_F(OnlineRoundTest, APublicMatchOnMap2FillsAndEveryPeerNamesTheSameWinner) {
  StartPeer({"--online", "solo", "--map", "2"});
  // Two peers asking at the same moment may each find no room and make one; the second asks
  // once the first has had time to make its room.
  std::this_thread::sleep_for(kJoinStep);
  StartPeer({"--online", "solo", "--map", "2"});
  std::vector<nlohmann::json> lines = RoundLines();
  ASSERT_EQ(lines.size(), 2u);
  std::set<int> actors;
  for (const nlohmann::json& line : lines) {
    EXPECT_TRUE(line["online"].get<bool>());
    EXPECT_EQ(line["map"], "MAP_02");
    EXPECT_EQ(line["participants"], 2);
    EXPECT_EQ(line["room"], lines[0]["room"]);
    actors.insert(line["actor"].get<int>());
  }
  EXPECT_EQ(actors, (std::set<int>{1, 2}));
  EXPECT_NE(lines[0]["winnerName"], "");
  EXPECT_EQ(lines[0]["winnerName"], lines[1]["winnerName"]) << "peer 1:\n"
                                                            << peers[0]->process.output() << "\npeer 2:\n"
                                                            << peers[1]->process.output();
  EXPECT_NE(lines[0]["playerWin"], lines[1]["playerWin"]);  // one of the two won
}

TEST_F(OnlineRoundTest, APrivateRoomByCodeOnMap13PlaysWithFourPeers) {
  Peer& host = StartPeer({"--online", "host", "--map", "13", "--peers", "4"});
  std::string code = RoomCode(host);
  ASSERT_EQ(code.size(), 6u) << host.process.output();
  for (int i = 0; i < 3; ++i) StartPeer({"--online", "join", code});
  std::vector<nlohmann::json> lines = RoundLines();
  ASSERT_EQ(lines.size(), 4u);
  std::set<int> actors;
  for (const nlohmann::json& line : lines) {
    EXPECT_TRUE(line["online"].get<bool>());
    EXPECT_EQ(line["room"], code);
    EXPECT_EQ(line["map"], "MAP_13");
    EXPECT_EQ(line["participants"], 4);
    actors.insert(line["actor"].get<int>());
  }
  EXPECT_EQ(actors, (std::set<int>{1, 2, 3, 4}));
}

// The host is the master: when it goes mid-round the service hands the role on, its
// participant leaves the round, and the others play the round out among themselves.
TEST_F(OnlineRoundTest, TheHostLeavingMidRoundLeavesTheRoundToTheOthers) {
  Peer& host = StartPeer({"--online", "host", "--map", "2", "--peers", "3"});
  std::string code = RoomCode(host);
  ASSERT_EQ(code.size(), 6u) << host.process.output();
  StartPeer({"--online", "join", code});
  StartPeer({"--online", "join", code});
  for (auto& peer : peers) ASSERT_TRUE(peer->process.WaitForOutput("Init UI", 20s)) << peer->process.output();
  std::string hostName = host.Name();
  host.process.Stop();
  peers.erase(peers.begin());
  std::vector<nlohmann::json> lines = RoundLines();
  ASSERT_EQ(lines.size(), 2u);
  for (const nlohmann::json& line : lines) {
    EXPECT_TRUE(line["online"].get<bool>());
    EXPECT_EQ(line["participants"], 3);
    EXPECT_NE(line["winnerName"], hostName);
  }
  EXPECT_EQ(lines[0]["winnerName"], lines[1]["winnerName"]);
}

TEST_F(OnlineRoundTest, AnOnlineMapWithTooFewPeersIsPlayedWithBotsAfterTheWait) {
  StartPeer({"--online", "map", "--map", "13"}, R"({"CurrentVersion": 0, "TimeWaitMultiplay": 2})");
  std::vector<nlohmann::json> lines = RoundLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(lines[0]["online"].get<bool>());
  EXPECT_EQ(lines[0]["map"], "MAP_13");
  EXPECT_GT(lines[0]["participants"].get<int>(), 1);  // bots filled the map
}

TEST_F(OnlineRoundTest, AServiceThatCannotBeReachedIsOneClearLineAndExitCode1) {
  server.process.Stop();
  Peer& peer = StartPeer({"--online", "solo", "--map", "2"});
  ASSERT_TRUE(peer.process.WaitForExit(20s));
  EXPECT_EQ(peer.process.exitCode(), 1);
  EXPECT_NE(peer.process.output().find("wobble: cannot reach the room service at 127.0.0.1:"),
            std::string::npos)
      << peer.process.output();
  EXPECT_FALSE(peer.RoundLine());
}

}  // namespace online_round_test
}  // namespace wr::test

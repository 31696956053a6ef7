#pragma once
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "frontend/coop/CoopPanelManager.h"
#include "frontend/coop/RoomManager.h"
#include "frontend/coop/RoomPlayerContent.h"
#include "frontend/support/HomeFixture.h"
#include "net/GameWithPeers.h"
#include "net/RecordingPeer.h"
#include "online/NetworkManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "server/TestProcess.h"

namespace wr::test {

// A returning player's home screen whose co-op screens talk to a real room service; raw room
// clients stand in for the friends.
class CoopTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    ASSERT_TRUE(server.Start()) << server.process.output();
    UseServicePort(server.port);
    WriteSave(13);
  }
  // Two of the game's regions and one it does not know, all at one loopback port.
  static void UseServicePort(std::uint16_t port) {
    std::string at = "127.0.0.1:" + std::to_string(port);
    ASSERT_EQ(Storage::WriteFileAtomic(Storage::PathOf("server_settings.json"),
                                       R"({"defaultRegion": "eu", "regions": {"eu": ")" + at +
                                           R"(", "us": ")" + at + R"(", "moon": ")" + at + R"("}})"),
              "");
  }
  // Steps the game and services the stand-ins until `done`. The game keeps its own time in
  // frames, which run slowly under the sanitizers on a busy machine, so the wait is long: only
  // a failing wait costs it.
  static constexpr std::chrono::seconds kLongWait{30};
  bool RunUntil(const std::function<bool()>& done, std::initializer_list<RecordingPeer*> others = {},
                std::chrono::milliseconds wait = kLongWait) {
    return StepGameUntil([this] { Frames(1); }, others, done, wait);
  }
  // The co-op button, as a player presses it, up to the mode chooser once online.
  void OpenCoop() {
    ASSERT_TRUE(Click("CoopButton"));
    ASSERT_TRUE(RunUntil([&] { return session().isNetworkGameRunning && !Shown("NofityConnectServer"); }));
    Frames(2);
  }
  // Whether `name` shows at any frame of the next `seconds` of game time.
  bool ShownWithin(const std::string& name, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      Frames(1);
      if (Shown(name)) return true;
    }
    return false;
  }
  static bool Shown(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    return object && object->activeInHierarchy();
  }
  // The rows top to bottom: each peer's name, a "*" after the host's, " (you)" after the
  // own one (its "YOU" tag).
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (auto& [actor, row] : room().playerContentList) {
      if (!row) continue;
      bool medal = row->isMaster && row->masterMedal->activeSelf();
      bool own = row->localTag->activeSelf();
      rows.push_back(row->namePlayer->text + (medal ? "*" : "") + (own ? " (you)" : ""));
    }
    return rows;
  }
  std::string MyName() { return save().database.leaderboard.back().namePlayer; }
  NetworkManager& session() { return *NetworkManager::Instance; }
  CoopPanelManager& coop() { return *home().coopPanelManager; }
  RoomManager& room() { return *coop().roomManager; }

  RoomsServer server;
};

}  // namespace wr::test

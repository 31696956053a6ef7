#pragma once
// The game under test logged in to a real room service on a loopback port, with a raw room
// client standing in for another peer (it connects when a test says so).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "data/TempDataDir.h"
#include "match/support/FakeMatchServices.h"
#include "net/GameWithPeers.h"
#include "net/RecordingPeer.h"
#include "online/NetworkManager.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Storage.h"
#include "server/TestProcess.h"
#include "support/EngineFixture.h"

namespace wr::test {

class OnlineGameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(server.Start()) << server.process.output();
    Storage::WriteFileAtomic(
        Storage::PathOf("server_settings.json"),
        R"({"defaultRegion": "eu", "regions": {"eu": "127.0.0.1:)" + std::to_string(server.port) + R"("}})");
    network = GameObject::Create("NetworkManager")->AddComponent<NetworkManager>();
    network->LoginToMaster();
    ASSERT_TRUE(RunUntil([&] { return network->isNetworkGameRunning; }));
  }

  bool RunUntil(const std::function<bool()>& done) {
    return StepGameUntil([this] { Frames(1); }, {&other}, done);
  }

  // Gives what might still come time to arrive (things that must not happen).
  void Settle() {
    StepGameFor([this] { Frames(1); }, {&other}, std::chrono::milliseconds(300));
  }

  TempDataDir data;
  FakeMatchServices save;
  RoomsServer server;
  RecordingPeer other;
  NetworkManager* network = nullptr;
};

}  // namespace wr::test

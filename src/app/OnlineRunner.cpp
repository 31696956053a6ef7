#include "app/OnlineRunner.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/RoundRunner.h"
#include "frontend/LoadingManager.h"
#include "match/MatchServices.h"
#include "match/RoundResult.h"
#include "online/NetworkManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/net/ServerSettings.h"

namespace wr {
namespace online_runner {

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr float kWaitingBarSeconds = 1.f;
double sessionStart = 0;  // game time of the login, for the session's traffic rate

void Fail(const std::string& line) {
  std::fprintf(stderr, "wobble: %s\n", line.c_str());
  Engine::Get().Quit();
}

// Drives the session through the way into a room that the command line asked for. Lives
// until the room's map is loaded (the scene load takes it away).
class OnlineStart : public Component {
 public:
  OnlineOptions options;
  int* exitCode = nullptr;

  void Update(float) override {
    NetworkManager* network = NetworkManager::Instance;
    if (!network) return;
    switch (phase_) {
      case Phase::WaitForSave:
        // The session names the player from the save, which the front end reads first.
        if (!MatchServices::Installed() || MatchServices::Get().LeaderboardSize() <= 0) return;
        Login(*network);
        break;
      case Phase::Connecting:
        if (network->isNetworkGameRunning) {
          EnterRoom(*network);
        } else if (!network->client().isConnected() && !network->client().isConnecting()) {
          ServerAddress address = ServerSettings::Load().AddressFor(network->CurrentRegion());
          FailWith("cannot reach the room service at " + address.host + ":" + std::to_string(address.port));
        }
        break;
      case Phase::InRoom:
        StartPrivateRoomWhenFull(*network);
        break;
      case Phase::Waiting:
        break;
    }
  }

 private:
  enum class Phase { WaitForSave, Connecting, InRoom, Waiting };

  void FailWith(const std::string& line) {
    if (exitCode) *exitCode = 1;
    phase_ = Phase::Waiting;
    Fail(line);
  }

  void Login(NetworkManager& network) {
    network.screens.showDialog = [this](const std::string& text) { FailWith(text); };
    if (options.mode == OnlineMode::Host)
      network.screens.openRoom = [&network] {
        // Room codes are digits only: the line needs no escaping.
        std::printf("{\"room\": \"%s\"}\n", network.client().room()->name.c_str());
        std::fflush(stdout);
      };
    // The online map starts matching as soon as the lobby is joined, behind the waiting
    // screen that decides when the wait is over.
    if (options.mode == OnlineMode::Map) {
      network.SetOnlineMap(5, 10, *options.map);
      ShowWaitingScreen();
    }
    sessionStart = Time::time();
    network.LoginToMaster();
    phase_ = Phase::Connecting;
  }

  void EnterRoom(NetworkManager& network) {
    phase_ = Phase::Waiting;
    switch (options.mode) {
      case OnlineMode::Solo:
        network.isPublicRoom = true;
        network.maxPlayer = static_cast<std::uint8_t>(options.peers);
        network.JoinRoomWithMap(*options.map);
        break;
      case OnlineMode::Host:
        network.CreateRoom();
        phase_ = Phase::InRoom;
        break;
      case OnlineMode::Join:
        network.JoinRoom(options.roomCode);
        break;
      case OnlineMode::Map:
        break;  // the session joins the map's room itself
    }
  }

  // The host starts the map for the room once the peers it waits for are in, through the
  // waiting screen, as the room screen's start does.
  void StartPrivateRoomWhenFull(NetworkManager& network) {
    if (network.PlayersInRoom() < options.peers) return;
    phase_ = Phase::Waiting;
    ShowWaitingScreen();
  }

  void ShowWaitingScreen() {
    auto* loading = GameObject::Create("Loading")->AddComponent<LoadingManager>();
    loading->ShowLoadingBar(LoadingManager::WaitForPlayers, kWaitingBarSeconds, *options.map);
  }

  Phase phase_ = Phase::WaitForSave;
};

}  // namespace online_runner

OnlineRunner::OnlineRunner(OnlineOptions options, int rounds, LineSink sink)
    : options_(std::move(options)), rounds_(rounds), sink_(std::move(sink)) {}

OnlineRunner::~OnlineRunner() {
  RoundResult::SetListener(nullptr);
  if (listenerId_) SceneManager::RemoveLoadedListener(listenerId_);
}

std::string OnlineRunner::RoundLine(const RoundResult& result) {
  RoundRunner::OnlinePlace place;
  NetworkManager* network = NetworkManager::Instance;
  place.online = network && network->isNetworkGameRunning && network->client().room();
  if (place.online) {
    const RoomState& room = *network->client().room();
    place.room = room.name;
    place.peers = static_cast<int>(room.peers.size());
    place.actor = room.localActor;
    place.bytesUp = network->client().bytesSent();
    place.bytesDown = network->client().bytesReceived();
    place.sessionSeconds = Time::time() - online_runner::sessionStart;
  }
  return RoundRunner::ToJson(result, place);
}

std::function<float()> OnlineRunner::RealTimeClock(int pace) {
  using Clock = std::chrono::steady_clock;
  auto next = std::make_shared<Clock::time_point>(Clock::now());
  auto frame = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<float>(online_runner::kFrameSeconds / static_cast<float>(pace)));
  return [next, frame] {
    *next += frame;
    // A peer that fell behind catches up instead of sleeping.
    if (*next > Clock::now())
      std::this_thread::sleep_until(*next);
    else
      *next = Clock::now();
    return online_runner::kFrameSeconds;
  };
}

int OnlineRunner::Run(Engine& engine, const std::function<float()>& clock) {
  int exitCode = 0;
  RoundResult::SetListener([this](const RoundResult& r) {
    ++finished_;
    sink_(RoundLine(r));
  });
  // A finished round goes home; the run ends there once its rounds are played.
  listenerId_ = SceneManager::AddLoadedListener([this](int number) {
    if (number == 0 && rounds_ > 0 && finished_ >= rounds_) Engine::Get().Quit();
  });
  GameObject::Create("NetworkManager")->AddComponent<NetworkManager>();
  GameObject* starter = GameObject::Create("OnlineStart");
  auto* start = starter->AddComponent<online_runner::OnlineStart>();
  start->options = options_;
  start->exitCode = &exitCode;
  engine.Run(clock);
  return exitCode;
}

}  // namespace wr

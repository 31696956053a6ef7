#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/RoomClient.h"

namespace wr::test {

// A RoomClient whose events are written down for the test to look at.
struct RecordingPeer {
  RoomClient client;
  bool isConnected = false;
  bool hasJoined = false;
  bool hasCreated = false;
  bool hasLeft = false;
  std::optional<DisconnectCause> disconnectCause;
  std::string disconnectReason;
  std::optional<wire::ErrorCode> createFailure, joinFailure, randomFailure;
  std::optional<wire::ErrorCode> otherFailure;
  std::vector<std::int32_t> entered, left, masters;
  std::vector<ReceivedMessage> messages;
  std::vector<NetObjectInfo> created;
  std::vector<std::uint32_t> destroyed;
  std::vector<StateUpdate> states;
  std::vector<std::int32_t> scenes;
  std::optional<std::uint32_t> lobbyPlayers, countedPlayers;

  RecordingPeer();
  // Connects to the test service and waits for the greeting; false if none came.
  bool ConnectTo(std::uint16_t port, const std::string& region = "eu", const std::string& nickname = "");
  void ClearJoinResults();
};

using Clock = std::chrono::steady_clock;
inline constexpr std::chrono::milliseconds kWait{3000};

// Services every client until `done` holds or `timeout` passes; returns `done()`.
bool PumpUntil(std::initializer_list<RecordingPeer*> peers, const std::function<bool()>& done,
               std::chrono::milliseconds timeout = kWait);
// Services every client for a while (for things that must not happen).
void PumpFor(std::initializer_list<RecordingPeer*> peers, std::chrono::milliseconds duration);

// The first int argument of a message, or -1.
std::int32_t FirstInt(const ReceivedMessage& message);

}  // namespace wr::test

/*
 * Turns the callbacks of a room client into plain fields, so that a test can wait for a condition
 * on them and then compare values. The pump functions drive this: they service the listed clients
 * on the calling thread, in short steps, and leave out any peer that isn't listed. Single results
 * hold the latest event, while lists grow in order of arrival.
 */
#include "net/RecordingPeer.h"

#include <thread>

namespace wr::test {

RecordingPeer::RecordingPeer() {
  RoomClientEvents& e = client.events;
  // The callbacks capture `this`, so a peer must stay where it was built; a copy or move would
  // leave them writing to the old object.
  e.connected = [this] { isConnected = true; };
  e.disconnected = [this](DisconnectCause cause, const std::string& reason) {
    isConnected = false;
    disconnectCause = cause;
    disconnectReason = reason;
  };
  e.lobbyJoined = [this](std::uint32_t players) { lobbyPlayers = players; };
  e.playerCount = [this](std::uint32_t players) { countedPlayers = players; };
  e.roomCreated = [this] { hasCreated = true; };
  e.joinedRoom = [this] { hasJoined = true; };
  e.leftRoom = [this] { hasLeft = true; };
  e.createRoomFailed = [this](wire::ErrorCode code, const std::string&) { createFailure = code; };
  e.joinRoomFailed = [this](wire::ErrorCode code, const std::string&) { joinFailure = code; };
  e.joinRandomFailed = [this](wire::ErrorCode code, const std::string&) { randomFailure = code; };
  // The operation is dropped and a later failure overwrites an earlier one, so a test has to know
  // which request it is waiting on.
  e.operationFailed = [this](wire::Operation, wire::ErrorCode code, const std::string&) {
    otherFailure = code;
  };
  e.peerEntered = [this](const RoomPeer& peer) { entered.push_back(peer.actorNumber); };
  e.peerLeft = [this](const RoomPeer& peer) { left.push_back(peer.actorNumber); };
  e.masterSwitched = [this](std::int32_t actor) { masters.push_back(actor); };
  e.message = [this](const ReceivedMessage& m) { messages.push_back(m); };
  e.objectCreated = [this](const NetObjectInfo& o) { created.push_back(o); };
  e.objectDestroyed = [this](std::uint32_t id) { destroyed.push_back(id); };
  e.state = [this](const StateUpdate& s) { states.push_back(s); };
  e.loadScene = [this](std::int32_t scene) { scenes.push_back(scene); };
  client.automaticallySyncScene = true;
}

bool RecordingPeer::ConnectTo(std::uint16_t port, const std::string& region, const std::string& nickname) {
  if (!client.Connect("127.0.0.1", port, region)) return false;
  // A refusal sets the cause and ends the wait early instead of using up the whole time-out. The
  // cause stays set afterwards, so use a fresh peer for each connection.
  if (!PumpUntil({this}, [this] { return isConnected || disconnectCause.has_value(); })) return false;
  if (isConnected && !nickname.empty()) client.SetNickname(nickname);
  return isConnected;
}

// Call this before a second create or join on the same peer, or the old flags end the next wait at
// once. Other failures and the event lists are kept.
void RecordingPeer::ClearJoinResults() {
  hasJoined = hasCreated = hasLeft = false;
  createFailure.reset();
  joinFailure.reset();
  randomFailure.reset();
}

bool PumpUntil(std::initializer_list<RecordingPeer*> peers, const std::function<bool()>& done,
               std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  // The condition is tested before the deadline, so one that already holds succeeds without
  // servicing anyone.
  while (!done()) {
    if (Clock::now() >= deadline) return false;
    for (RecordingPeer* peer : peers) peer->client.Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void PumpFor(std::initializer_list<RecordingPeer*> peers, std::chrono::milliseconds duration) {
  auto deadline = Clock::now() + duration;
  while (Clock::now() < deadline) {
    for (RecordingPeer* peer : peers) peer->client.Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

std::int32_t FirstInt(const ReceivedMessage& message) {
  if (message.args.empty()) return -1;
  // get_if gives null when the argument has another type, so text, an empty list and a real -1 all
  // come back as -1.
  const auto* number = std::get_if<std::int32_t>(&message.args[0]);
  return number ? *number : -1;
}

}  // namespace wr::test

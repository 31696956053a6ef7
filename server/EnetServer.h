#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Transport.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetEvent ENetEvent;

namespace rooms {

class RoomService;

// Bounds on what waits to go out to one peer: past `congestedBytes` it gets no state stream
// until it catches up; past `maxQueuedBytes` it is cut off.
struct QueueLimits {
  std::size_t congestedBytes = 64 * 1024;
  std::size_t maxQueuedBytes = 512 * 1024;
};

// The ENet side of the service: one UDP host and its peers, fed to the room logic one turn
// at a time by a ServiceLoop.
class EnetServer : public Transport {
 public:
  explicit EnetServer(QueueLimits limits = {});
  ~EnetServer() override;
  EnetServer(const EnetServer&) = delete;
  EnetServer& operator=(const EnetServer&) = delete;

  // Empty on success, else why the port could not be opened.
  std::string Listen(const std::string& bindHost, std::uint16_t port, std::size_t maxPeers);
  // Handles everything that has arrived, runs the timers when due, and sends what the turn
  // queued: one flush per turn, so the states relayed in a turn share datagrams.
  void ServeTurn(RoomService& service);
  int socket() const;
  std::size_t peerCount() const { return peers_.size(); }

  void Send(std::span<const PeerId> peers, wr::wire::Channel channel,
            std::span<const std::uint8_t> bytes) override;
  void Close(PeerId peer) override;
  void Drop(PeerId peer) override;

 private:
  void SweepQueues(RoomService& service, std::int64_t nowMs);
  void Handle(RoomService& service, ENetEvent& event);

  QueueLimits limits_;
  ENetHost* host_ = nullptr;
  std::unordered_map<PeerId, ENetPeer*> peers_;
  std::unordered_set<PeerId> congested_;
  PeerId nextId_ = 1;
  std::int64_t lastTickMs_ = 0;
};

// Milliseconds of a steady clock, the service's one time base.
std::int64_t SteadyMs();

}  // namespace rooms

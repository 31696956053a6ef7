/*
 * Carries packets between one ENet host and the room logic, which knows peers by number, not by
 * pointer. Listen must succeed before the first ServeTurn. A turn drains the waiting events into
 * the RoomService, then, when 100 ms have passed, ticks it and measures what each peer still has
 * queued. That sweep decides which peers miss unreliable packets until the next one. The maps have
 * no lock, so calls must come from one thread at a time.
 */
#include "EnetServer.h"

#include <enet/enet.h>

#include <chrono>
#include <vector>

#include "RoomService.h"
#include "platform/net/wire/WireLimits.h"

namespace rooms {

namespace enet_server {
constexpr std::int64_t kTickMs = 100;
// Bounds the received data ENet holds for one peer before it is handed out as events.
constexpr std::size_t kMaxWaitingData = 64 * 1024;
// Thousands of peers streaming at once: the kernel buffers must hold a whole turn's worth
// (the kernel caps them at net.core.rmem_max / wmem_max).
constexpr int kSocketBufferBytes = 4 * 1024 * 1024;

// The id was stored in the pointer itself by the connect event, so there is nothing to free. Ids
// start at 1, so a peer with null data gives 0, which matches no entry.
PeerId IdOf(const ENetPeer* peer) {
  return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

std::string AddressText(const ENetAddress& address) {
  char host[64] = {};
  enet_address_get_host_ip(&address, host, sizeof(host));
  return std::string(host) + ":" + std::to_string(address.port);
}

// Counts reliable bytes sent but not yet acknowledged plus the payload still in the outgoing list.
// Fragments of a large packet are separate commands, so their own lengths are added, not the
// packet's.
std::size_t QueuedBytes(ENetPeer* peer) {
  std::size_t bytes = peer->reliableDataInTransit;
  for (ENetListIterator it = enet_list_begin(&peer->outgoingCommands);
       it != enet_list_end(&peer->outgoingCommands); it = enet_list_next(it)) {
    // The list node is the first member of ENetOutgoingCommand, which makes this cast valid.
    // Commands without a packet, such as pings, carry no payload.
    auto* command = reinterpret_cast<ENetOutgoingCommand*>(it);
    if (command->packet) bytes += command->fragmentLength;
  }
  return bytes;
}
}  // namespace enet_server

std::int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

EnetServer::EnetServer(QueueLimits limits) : limits_(limits) {}

// Peers are told the service is going, so they need not wait for a timeout to find out.
EnetServer::~EnetServer() {
  // Must come before the host is destroyed, since that frees the peers.
  for (const auto& [id, peer] : peers_) enet_peer_disconnect_now(peer, 0);
  if (host_) enet_host_destroy(host_);
}

std::string EnetServer::Listen(const std::string& bindHost, std::uint16_t port, std::size_t maxPeers) {
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, bindHost.c_str()) != 0) return "not an IP address: " + bindHost;
  address.port = port;
  host_ = enet_host_create(&address, maxPeers, wr::wire::kChannelCount, 0, 0);
  if (!host_) return "cannot listen on " + bindHost + ":" + std::to_string(port);
  // ENet refuses larger packets itself, before anything is allocated for them.
  host_->maximumPacketSize = wr::wire::kMaxPacketBytes;
  host_->maximumWaitingData = enet_server::kMaxWaitingData;
  enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, enet_server::kSocketBufferBytes);
  enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, enet_server::kSocketBufferBytes);
  lastTickMs_ = SteadyMs();
  return {};
}

int EnetServer::socket() const { return host_->socket; }

void EnetServer::ServeTurn(RoomService& service) {
  ENetEvent event;
  // The zero timeout keeps the turn from blocking; the later calls hand out events already queued
  // without reading the socket again.
  for (int got = enet_host_service(host_, &event, 0); got > 0; got = enet_host_check_events(host_, &event))
    Handle(service, event);
  std::int64_t now = SteadyMs();
  if (now - lastTickMs_ >= enet_server::kTickMs) {
    lastTickMs_ = now;
    service.Tick(now);
    SweepQueues(service, now);
  }
  enet_host_flush(host_);
}

void EnetServer::Handle(RoomService& service, ENetEvent& event) {
  std::int64_t now = SteadyMs();
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT: {
      // ENet reuses its peer slots, so each connection gets a fresh number instead of the slot's
      // index.
      PeerId id = nextId_++;
      event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
      peers_[id] = event.peer;
      service.OnConnect(id, enet_server::AddressText(event.peer->address), now);
      break;
    }
    case ENET_EVENT_TYPE_RECEIVE: {
      PeerId id = enet_server::IdOf(event.peer);
      // The service borrows the bytes for this call; the packet is ours and is destroyed even if
      // the call dropped the peer.
      if (peers_.contains(id)) service.OnPacket(id, {event.packet->data, event.packet->dataLength}, now);
      enet_packet_destroy(event.packet);
      break;
    }
    case ENET_EVENT_TYPE_DISCONNECT: {
      PeerId id = enet_server::IdOf(event.peer);
      // A peer already removed by Drop is not reported a second time.
      if (peers_.erase(id) > 0) {
        congested_.erase(id);
        service.OnDisconnect(id, now);
      }
      break;
    }
    case ENET_EVENT_TYPE_NONE:
      break;
  }
}

void EnetServer::SweepQueues(RoomService& service, std::int64_t nowMs) {
  // Cutting off is put off until the loop ends, because Drop erases from peers_ and would
  // invalidate the iterator.
  std::vector<PeerId> stuck;
  // Rebuilt from nothing, so a peer that caught up gets its stream back. With the default limits,
  // 70000 queued bytes mean congested and 600000 mean cut off.
  congested_.clear();
  for (const auto& [id, peer] : peers_) {
    std::size_t queued = enet_server::QueuedBytes(peer);
    if (queued > limits_.maxQueuedBytes)
      stuck.push_back(id);
    else if (queued > limits_.congestedBytes)
      congested_.insert(id);
  }
  for (PeerId id : stuck) service.CutOff(id, "its queue outgrew the limit", nowMs);
}

void EnetServer::Send(std::span<const PeerId> peers, wr::wire::Channel channel,
                      std::span<const std::uint8_t> bytes) {
  bool reliable = channel == wr::wire::Channel::Reliable;
  ENetPacket* packet =
      enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (!packet) return;
  for (PeerId id : peers) {
    if (!reliable && congested_.contains(id)) continue;
    auto it = peers_.find(id);
    if (it != peers_.end()) enet_peer_send(it->second, static_cast<enet_uint8>(channel), packet);
  }
  // The one packet is shared by its receivers through ENet's reference count. If no peer took it,
  // nobody else will free it.
  if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

void EnetServer::Close(PeerId peer) {
  // Lets queued packets go out first; the peer stays in peers_ until its disconnect event arrives.
  if (auto it = peers_.find(peer); it != peers_.end()) enet_peer_disconnect_later(it->second, 0);
}

void EnetServer::Drop(PeerId peer) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  // ENet raises no event for this kind of disconnect, so the entries are erased here.
  enet_peer_disconnect_now(it->second, 0);
  congested_.erase(peer);
  peers_.erase(it);
}

}  // namespace rooms

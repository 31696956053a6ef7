#include "server/RawPeer.h"

#include <enet/enet.h>

namespace wr::test {

RawPeer::RawPeer() {
  enet_initialize();
  host_ = enet_host_create(nullptr, 1, wire::kChannelCount, 0, 0);
}

RawPeer::~RawPeer() {
  // The peer lives in the host's memory, so it is disconnected before the host is destroyed.
  if (peer_) enet_peer_disconnect_now(peer_, 0);
  if (host_) enet_host_destroy(host_);
}

bool RawPeer::Connect(std::uint16_t port) {
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = port;
  ENetPeer* peer = enet_host_connect(host_, &address, wire::kChannelCount, 0);
  ENetEvent event;
  if (peer && enet_host_service(host_, &event, 2000) > 0 && event.type == ENET_EVENT_TYPE_CONNECT)
    peer_ = peer;
  return peer_ != nullptr;
}

void RawPeer::SendBytes(std::span<const std::uint8_t> bytes, wire::Channel channel) {
  if (!peer_) return;
  bool reliable = channel == wire::Channel::Reliable;
  // Large unreliable packets go as unreliable fragments, as a sender that means harm would send them.
  ENetPacket* packet =
      enet_packet_create(bytes.data(), bytes.size(),
                         reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
  // ENet takes over the packet when the send succeeds; after a refusal it is still ours to free.
  if (enet_peer_send(peer_, static_cast<enet_uint8>(channel), packet) != 0) enet_packet_destroy(packet);
}

void RawPeer::Pump(std::chrono::milliseconds duration) {
  auto deadline = std::chrono::steady_clock::now() + duration;
  ENetEvent event;
  // The time check comes last, so even a zero duration services the connection once.
  do {
    while (peer_ && enet_host_service(host_, &event, 1) > 0) {
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        if (auto message = wire::DecodeServerMessage({event.packet->data, event.packet->dataLength}))
          received.push_back(std::move(*message));
        enet_packet_destroy(event.packet);
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        peer_ = nullptr;
      }
    }
  } while (std::chrono::steady_clock::now() < deadline);
}

}  // namespace wr::test

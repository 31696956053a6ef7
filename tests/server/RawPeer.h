#pragma once
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/net/wire/MessageCodec.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace wr::test {

// A peer that speaks raw ENet, so a test can send the service whatever bytes it likes.
class RawPeer {
 public:
  RawPeer();
  ~RawPeer();
  bool Connect(std::uint16_t port);
  void SendBytes(std::span<const std::uint8_t> bytes, wire::Channel channel);
  template <class Message>
  void Send(const Message& message, wire::Channel channel = wire::Channel::Reliable) {
    SendBytes(wire::Encode(message), channel);
  }
  // Services the connection for `duration`, keeping what the service sends.
  void Pump(std::chrono::milliseconds duration);
  bool isConnected() const { return peer_ != nullptr; }
  std::vector<wire::ServerMessage> received;

 private:
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
};

}  // namespace wr::test

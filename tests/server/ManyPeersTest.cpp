// One process holds more peers than one ENet host can (4095): 5,000 greeted peers on the
// game hosts of one wobble-rooms, all counted in their region.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/net/wire/MessageCodec.h"
#include "server/TestProcess.h"

namespace wr::test {
namespace many_peers_test {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kPeers = 5000;
constexpr int kGameHosts = 2;
constexpr std::size_t kConnectBatch = 250;
constexpr auto kLimit = 30s;
constexpr std::size_t kTurnsPerDrain = 64;

// The peers, on one client host per game host (an ENet host of either side holds at most
// 4095); each counts as greeted once the service welcomes it.
class PeerCrowd {
 public:
  explicit PeerCrowd(TestProcess& service) : service_(service) {
    enet_initialize();
    for (ENetHost*& host : hosts_)
      host = enet_host_create(nullptr, kPeers / kGameHosts, wire::kChannelCount, 0, 0);
  }
  ~PeerCrowd() {
    for (ENetHost* host : hosts_)
      if (host) enet_host_destroy(host);
  }

  // Connects in batches (thousands of handshakes at once overflow the sockets' buffers) and
  // greets each peer as it connects; false when the time runs out first.
  bool ConnectAndGreet(std::uint16_t lobbyPort, Clock::time_point deadline) {
    for (ENetHost* host : hosts_)
      if (!host) return false;
    peers_.reserve(kPeers);
    for (std::size_t i = 0; i < kPeers; ++i) {
      ENetAddress address{};
      enet_address_set_host_ip(&address, "127.0.0.1");
      address.port = static_cast<enet_uint16>(lobbyPort + 1 + i % kGameHosts);
      ENetPeer* peer = enet_host_connect(hosts_[i % kGameHosts], &address, wire::kChannelCount, 0);
      if (!peer) return false;
      peers_.push_back(peer);
      if ((i + 1) % kConnectBatch == 0 && !PumpUntil([&] { return welcomed == i + 1; }, deadline))
        return false;
    }
    return PumpUntil([&] { return welcomed == kPeers; }, deadline);
  }

  // Asks the service, through the first peer, how many players the region has.
  std::optional<std::uint32_t> CountPlayers(Clock::time_point deadline) {
    Send(peers_.front(), wire::CountPlayers{});
    PumpUntil([&] { return counted.has_value(); }, deadline);
    return counted;
  }

  std::size_t welcomed = 0;
  std::optional<std::uint32_t> counted;

 private:
  template <class Message>
  static void Send(ENetPeer* peer, const Message& message) {
    std::vector<std::uint8_t> bytes = wire::Encode(message);
    enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
  }

  template <class Done>
  bool PumpUntil(Done done, Clock::time_point deadline) {
    ENetEvent event;
    for (std::size_t turn = 0; !done(); ++turn) {
      if (Clock::now() > deadline) return false;
      if (turn % kTurnsPerDrain == 0) service_.DrainOutput();  // it logs a line per peer
      for (ENetHost* host : hosts_)
        while (enet_host_service(host, &event, 0) > 0) Handle(event);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  void Handle(ENetEvent& event) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) Send(event.peer, wire::Hello{"wobble-rumble", "1", "eu"});
    if (event.type != ENET_EVENT_TYPE_RECEIVE) return;
    auto message = wire::DecodeServerMessage({event.packet->data, event.packet->dataLength});
    if (message && std::holds_alternative<wire::Welcome>(*message)) ++welcomed;
    if (message && std::holds_alternative<wire::PlayerCount>(*message))
      counted = std::get<wire::PlayerCount>(*message).playersInRegion;
    enet_packet_destroy(event.packet);
  }

  TestProcess& service_;
  std::array<ENetHost*, kGameHosts> hosts_{};
  std::vector<ENetPeer*> peers_;
};

TEST(ManyPeersTest, OneProcessGreetsMorePeersThanOneEnetHostHolds) {
  RoomsServer server;
  ASSERT_TRUE(server.Start({"--game-ports", std::to_string(kGameHosts), "--threads", "2", "--max-rooms",
                            "500", "--max-peers-per-room", "10", "--region", "eu"}))
      << server.process.output();
  PeerCrowd crowd(server.process);
  auto deadline = Clock::now() + kLimit;
  bool greeted = crowd.ConnectAndGreet(server.port, deadline);
  ASSERT_TRUE(greeted) << crowd.welcomed << " of " << kPeers << " peers greeted in time";
  EXPECT_EQ(crowd.CountPlayers(deadline), std::optional<std::uint32_t>(kPeers));
}

}  // namespace many_peers_test
}  // namespace wr::test

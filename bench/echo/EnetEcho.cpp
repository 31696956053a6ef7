// wr_enet_echo: the yardstick for the room service's relay. It listens on the layout of
// wobble-rooms' game hosts (HOSTS hosts from PORT on, dealt over THREADS threads), groups
// each host's peers by ten in the order they connect, and sends every packet on to the other
// nine of its group: the same fan-out as a room, with no decoding, no checks and no rooms.
//
//   wr_enet_echo PORT [HOSTS [THREADS [SLOTS]]]   (SLOTS: peers a host holds, as the service sizes them)
#include <enet/enet.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <vector>

namespace {
constexpr std::size_t kGroupSize = 10;
constexpr std::size_t kMaxPeers = 4095;
constexpr int kSocketBufferBytes = 4 * 1024 * 1024;
constexpr int kWaitMs = 1;
constexpr std::int64_t kQuietTurnMs = 10;
std::atomic<bool> stopRequested{false};
void RequestStop(int) { stopRequested = true; }

struct EchoHost {
  ENetHost* host = nullptr;
  std::int64_t lastTurnMs = 0;
  std::vector<ENetPeer*> peers;

  void Handle(ENetEvent& event) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      event.peer->data = reinterpret_cast<void*>(peers.size());
      peers.push_back(event.peer);
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      std::size_t self = reinterpret_cast<std::size_t>(event.peer->data);
      std::size_t first = self - self % kGroupSize;
      ENetPacket* copy = enet_packet_create(event.packet->data, event.packet->dataLength, 0);
      for (std::size_t i = first; i < first + kGroupSize && i < peers.size(); ++i)
        if (i != self) enet_peer_send(peers[i], event.channelID, copy);
      if (copy->referenceCount == 0) enet_packet_destroy(copy);
      enet_packet_destroy(event.packet);
    }
  }

  void ServeTurn() {
    ENetEvent event;
    for (int got = enet_host_service(host, &event, 0); got > 0; got = enet_host_check_events(host, &event))
      Handle(event);
    enet_host_flush(host);
  }
};

std::int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The service's loop: a turn for each host with input, or quiet for a while.
void Serve(std::vector<EchoHost*> hosts) {
  std::vector<pollfd> sockets;
  for (EchoHost* h : hosts) sockets.push_back({h->host->socket, POLLIN, 0});
  while (!stopRequested) {
    poll(sockets.data(), sockets.size(), kWaitMs);
    std::int64_t now = SteadyMs();
    for (std::size_t i = 0; i < hosts.size(); ++i) {
      if ((sockets[i].revents & POLLIN) == 0 && now - hosts[i]->lastTurnMs < kQuietTurnMs) continue;
      hosts[i]->lastTurnMs = now;
      hosts[i]->ServeTurn();
    }
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 5 || enet_initialize() != 0) {
    std::cerr << "usage: wr_enet_echo PORT [HOSTS [THREADS [SLOTS]]]\n";
    return 2;
  }
  int port = std::atoi(argv[1]);
  std::size_t hostCount = argc > 2 ? std::size_t(std::atoi(argv[2])) : 1;
  std::size_t threads = argc > 3 ? std::size_t(std::atoi(argv[3])) : 1;
  std::size_t slots = argc > 4 ? std::size_t(std::atoi(argv[4])) : kMaxPeers;
  if (hostCount < 1 || threads < 1 || threads > hostCount || slots < 1 || slots > kMaxPeers) return 2;
  std::vector<EchoHost> hosts(hostCount);
  for (std::size_t i = 0; i < hostCount; ++i) {
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = static_cast<enet_uint16>(port + int(i));
    hosts[i].host = enet_host_create(&address, slots, 2, 0, 0);
    if (!hosts[i].host) return 1;
    enet_socket_set_option(hosts[i].host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(hosts[i].host->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
  }
  std::signal(SIGTERM, RequestStop);
  std::cout << "echo listening" << std::endl;
  std::vector<std::vector<EchoHost*>> shares(threads);
  for (std::size_t i = 0; i < hostCount; ++i) shares[i % threads].push_back(&hosts[i]);
  {
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(Serve, shares[t]);
    Serve(shares[0]);
  }
  for (EchoHost& h : hosts) enet_host_destroy(h.host);
  return 0;
}

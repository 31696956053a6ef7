// wr_enet_echo: the yardstick for the room service's relay. Peers are grouped by ten in the
// order they connect, and every packet is sent on to the other nine of its group: the same
// fan-out as a room, with no decoding, no checks and no rooms.
#include <enet/enet.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {
constexpr std::size_t kGroupSize = 10;
constexpr std::size_t kMaxPeers = 4095;
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || enet_initialize() != 0) {
    std::cerr << "usage: wr_enet_echo PORT\n";
    return 2;
  }
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = static_cast<enet_uint16>(std::atoi(argv[1]));
  ENetHost* host = enet_host_create(&address, kMaxPeers, 2, 0, 0);
  if (!host) return 1;
  std::signal(SIGTERM, RequestStop);
  std::vector<ENetPeer*> peers;
  std::cout << "echo listening" << std::endl;
  ENetEvent event;
  while (!stopRequested) {
    int got = enet_host_service(host, &event, 1);
    while (got > 0) {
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
      got = enet_host_check_events(host, &event);
    }
    enet_host_flush(host);
  }
  enet_host_destroy(host);
  return 0;
}

#include "ServiceLoop.h"

#include <poll.h>

#include "EnetServer.h"

namespace rooms {

namespace service_loop {
constexpr int kWaitMs = 1;
}

void ServiceLoop::Add(EnetServer& server, RoomService& service) { served_.push_back({&server, &service}); }

void ServiceLoop::Run(const std::atomic<bool>& stop) {
  std::vector<pollfd> sockets;
  for (const Served& s : served_) sockets.push_back({s.server->socket(), POLLIN, 0});
  while (!stop.load(std::memory_order_relaxed)) {
    poll(sockets.data(), sockets.size(), service_loop::kWaitMs);
    for (const Served& s : served_) s.server->ServeTurn(*s.service);
  }
}

}  // namespace rooms

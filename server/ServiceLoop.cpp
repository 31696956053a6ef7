#include "ServiceLoop.h"

#include <poll.h>

#include <algorithm>

#include "EnetServer.h"

namespace rooms {

namespace service_loop {
// ENet's resends and pings and the room timers want a turn now and then even when quiet.
constexpr std::int64_t kQuietTurnMs = 10;
}  // namespace service_loop

void ServiceLoop::Add(EnetServer& server, RoomService& service) { served_.push_back({&server, &service, 0}); }

// A quiet host's next turn is the latest a wait may last; the stop flag is seen as soon.
int ServiceLoop::MsUntilQuietTurn(std::int64_t nowMs) const {
  std::int64_t wait = service_loop::kQuietTurnMs;
  for (const Served& s : served_) wait = std::min(wait, s.lastTurnMs + service_loop::kQuietTurnMs - nowMs);
  return static_cast<int>(std::max<std::int64_t>(wait, 0));
}

void ServiceLoop::Run(const std::atomic<bool>& stop) {
  std::vector<pollfd> sockets;
  for (const Served& s : served_) sockets.push_back({s.server->socket(), POLLIN, 0});
  while (!stop.load(std::memory_order_relaxed)) {
    poll(sockets.data(), sockets.size(), MsUntilQuietTurn(SteadyMs()));
    std::int64_t now = SteadyMs();
    for (std::size_t i = 0; i < served_.size(); ++i) {
      Served& s = served_[i];
      if ((sockets[i].revents & POLLIN) == 0 && now - s.lastTurnMs < service_loop::kQuietTurnMs) continue;
      s.lastTurnMs = now;
      s.server->ServeTurn(*s.service);
    }
  }
}

}  // namespace rooms

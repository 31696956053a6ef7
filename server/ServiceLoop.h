#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

namespace rooms {

class EnetServer;
class RoomService;

// One thread's share of a process: the hosts it serves, each with its own room logic. A
// room lives on one host, so the relay never waits on another thread.
class ServiceLoop {
 public:
  void Add(EnetServer& server, RoomService& service);
  // Sleeps until a socket has something or a quiet host is due a turn, then gives a turn to
  // each host that has input or whose timers may be due; until `stop` is set. An ENet turn walks every peer
  // slot of its host, so a host with nothing to read is left alone.
  void Run(const std::atomic<bool>& stop);

 private:
  struct Served {
    EnetServer* server;
    RoomService* service;
    std::int64_t lastTurnMs = 0;
  };
  int MsUntilQuietTurn(std::int64_t nowMs) const;

  std::vector<Served> served_;
};

}  // namespace rooms

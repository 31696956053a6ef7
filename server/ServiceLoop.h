#pragma once
#include <atomic>
#include <vector>

namespace rooms {

class EnetServer;
class RoomService;

// One thread's share of a process: the hosts it serves, each with its own room logic. A
// room lives on one host, so the relay never waits on another thread.
class ServiceLoop {
 public:
  void Add(EnetServer& server, RoomService& service);
  // Sleeps until a socket has something (or a timer may be due), then gives every host a
  // turn; until `stop` is set.
  void Run(const std::atomic<bool>& stop);

 private:
  struct Served {
    EnetServer* server;
    RoomService* service;
  };
  std::vector<Served> served_;
};

}  // namespace rooms

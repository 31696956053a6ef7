#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EnetServer.h"
#include "GameHosts.h"
#include "LockedRoomDirectory.h"
#include "PlayerCounts.h"
#include "RoomService.h"
#include "ServiceOptions.h"

namespace rooms {

// Everything one wobble-rooms process serves: the lobby host on --port, the game hosts on
// the ports after it, the room logic of each, and the threads that drive them. One ENet host
// holds at most 4095 connections; game hosts let one process hold many times that.
class ServiceProcess {
 public:
  ServiceProcess(const ServiceOptions& options, RoomDirectory& directory, ServiceLog log);

  // Empty on success, else why a port could not be opened.
  std::string Listen();
  // Serves until `stop` is set: the calling thread and threadCount() - 1 more.
  void Run(const std::atomic<bool>& stop);

  int threadCount() const { return threads_; }
  std::size_t roomCount() const;
  std::size_t sessionCount() const;
  ServiceCounters counters() const;

 private:
  struct Host {
    explicit Host(std::uint16_t port) : port(port) {}
    std::uint16_t port;
    EnetServer server;
    std::optional<RoomService> service;
  };

  ServiceOptions options_;
  LockedRoomDirectory directory_;
  PlayerCounts players_;
  GameHosts gameHosts_;
  int threads_;
  std::vector<std::unique_ptr<Host>> hosts_;  // the lobby first
};

}  // namespace rooms

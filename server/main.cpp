// wobble-rooms: the realtime room service of Wobble Rumble's online play.
#include <enet/enet.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <memory>

#include "EnetServer.h"
#include "InMemoryRoomDirectory.h"
#include "RedisRoomDirectory.h"
#include "RoomService.h"
#include "ServiceOptions.h"

namespace {
std::atomic<bool> stopRequested{false};
constexpr std::size_t kMaxConnections = 4095;  // ENet's own ceiling per host

void RequestStop(int) { stopRequested = true; }

std::unique_ptr<rooms::RoomDirectory> OpenDirectory(const rooms::ServiceOptions& options) {
  if (!options.redis) return std::make_unique<rooms::InMemoryRoomDirectory>();
  std::string error;
  auto redis = rooms::RedisRoomDirectory::Connect(options.redis->host, options.redis->port, error);
  if (!redis) std::cerr << "wobble-rooms: cannot reach Redis: " << error << "\n";
  return redis;
}
}  // namespace

int main(int argc, char** argv) {
  rooms::ParsedOptions parsed = rooms::ParseServiceOptions({argv + 1, argv + argc});
  if (!parsed.error.empty()) {
    std::cerr << "wobble-rooms: " << parsed.error << "\n";
    return 2;
  }
  const rooms::ServiceOptions& options = parsed.options;
  if (options.showHelp) {
    std::cout << rooms::ServiceUsage();
    return 0;
  }
  if (enet_initialize() != 0) {
    std::cerr << "wobble-rooms: ENet did not start\n";
    return 1;
  }
  std::unique_ptr<rooms::RoomDirectory> directory = OpenDirectory(options);
  if (!directory) return 1;
  rooms::EnetServer server;
  if (std::string error = server.Listen(options.bind, options.port, kMaxConnections); !error.empty()) {
    std::cerr << "wobble-rooms: " << error << "\n";
    return 1;
  }
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  {
    rooms::RoomService service(options.config, server, *directory,
                               [](std::string_view line) { std::cout << line << std::endl; });
    std::cout << "wobble-rooms listening on " << options.bind << ":" << options.port << " as "
              << options.config.address << (options.redis ? " with the Redis directory" : "") << std::endl;
    server.Run(service, stopRequested);
    const rooms::ServiceCounters& counters = service.counters();
    std::cout << "wobble-rooms stopping with " << service.roomCount() << " rooms and "
              << service.sessionCount() << " peers; " << counters.droppedPackets << " packets dropped, "
              << counters.cutOffPeers << " peers cut off" << std::endl;
  }
  enet_deinitialize();
  return 0;
}

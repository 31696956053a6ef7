// wobble-rooms: the realtime room service of Wobble Rumble's online play.
#include <enet/enet.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <memory>
#include <mutex>

#include "InMemoryRoomDirectory.h"
#include "RedisRoomDirectory.h"
#include "ServiceOptions.h"
#include "ServiceProcess.h"

namespace {
// Written by the signal handler and read by each serving thread between turns, so it must be
// atomic.
std::atomic<bool> stopRequested{false};

// Does nothing but set the flag, because little else is allowed inside a signal handler; the
// closing work is done in main once Run returns.
void RequestStop(int) { stopRequested = true; }

// Null means that Redis was asked for and could not be reached. The process then ends with status
// 1 and does not fall back to a directory in memory.
std::unique_ptr<rooms::RoomDirectory> OpenDirectory(const rooms::ServiceOptions& options) {
  if (!options.redis) return std::make_unique<rooms::InMemoryRoomDirectory>();
  std::string error;
  auto redis = rooms::RedisRoomDirectory::Connect(options.redis->host, options.redis->port, error);
  if (!redis) std::cerr << "wobble-rooms: cannot reach Redis: " << error << "\n";
  return redis;
}

// The hosts log from their own threads; a line is written whole.
void LogLine(std::string_view line) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::cout << line << std::endl;
}

// With --port 7777 and 4 game hosts this names ports 7778-7781. Without game hosts the start line
// says nothing of threads either.
std::string HostsText(const rooms::ServiceOptions& options, int threads) {
  if (options.gamePorts == 0) return "";
  return " with " + std::to_string(options.gamePorts) + " game hosts on ports " +
         std::to_string(options.port + 1) + "-" + std::to_string(options.port + options.gamePorts) + " and " +
         std::to_string(threads) + " threads";
}
}  // namespace

int main(int argc, char** argv) {
  rooms::ParsedOptions parsed = rooms::ParseServiceOptions({argv + 1, argv + argc});
  // Status 2 marks a bad command line, status 1 a failed start. Errors come before help, so --help
  // beside an unknown option prints the error.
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
  {
    // The inner block destroys the hosts before enet_deinitialize runs, and before the directory
    // they refer to goes away.
    rooms::ServiceProcess process(options, *directory, LogLine);
    if (std::string error = process.Listen(); !error.empty()) {
      std::cerr << "wobble-rooms: " << error << "\n";
      return 1;
    }
    // Installed once the ports are open; until then the signals keep their default action and
    // simply end the program.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    LogLine("wobble-rooms listening on " + options.bind + ":" + std::to_string(options.port) + " as " +
            options.config.address + (options.redis ? " with the Redis directory" : "") +
            HostsText(options, process.threadCount()));
    process.Run(stopRequested);
    // Run has joined its helper threads by now, so no host is being served while the totals are
    // read.
    rooms::ServiceCounters counters = process.counters();
    LogLine("wobble-rooms stopping with " + std::to_string(process.roomCount()) + " rooms and " +
            std::to_string(process.sessionCount()) + " peers; " + std::to_string(counters.droppedPackets) +
            " packets dropped, " + std::to_string(counters.cutOffPeers) + " peers cut off");
  }
  enet_deinitialize();
  return 0;
}

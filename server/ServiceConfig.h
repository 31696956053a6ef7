#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rooms {

// Region codes served by default, each a lobby of its own.
inline const std::vector<std::string> kDefaultRegions = {"asia", "eu", "jp", "sa", "kr", "tr", "us"};

// What one wobble-rooms process allows. The per-peer limits keep one misbehaving peer from
// costing the others anything but its own share.
struct ServiceConfig {
  std::string appId = "wobble-rumble";
  std::string appVersion = "1";
  std::vector<std::string> regions = kDefaultRegions;
  std::string address = "127.0.0.1:7777";  // where other processes send clients to this one
  int maxRooms = 5000;
  int maxPeersPerRoom = 16;
  int maxObjectsPerPeer = 32;
  int maxObjectsPerRoom = 256;
  int maxBadPackets = 16;          // malformed, oversize or forbidden packets before a cut-off
  int maxDroppedPerWindow = 2000;  // requests over the rate limits before a cut-off
  int messagesPerSecond = 100;     // reliable requests
  int statesPerSecond = 200;       // unreliable state updates
  std::int64_t helloTimeoutMs = 5000;
  std::int64_t abuseWindowMs = 10000;
};

}  // namespace rooms

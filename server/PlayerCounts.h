#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace rooms {

// Players connected per region, over every host of one process: a peer in the lobby and a
// peer in a room on a game host count alike. The hosts run on threads of their own.
class PlayerCounts {
 public:
  void Add(const std::string& region, int delta);
  std::uint32_t In(const std::string& region) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::int64_t> byRegion_;
};

}  // namespace rooms

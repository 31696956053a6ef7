#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace rooms {

// The game hosts the lobby of a process deals new rooms to, in turn, so that each holds an
// even share of rooms and connections. Used by the lobby's thread only.
class GameHosts {
 public:
  explicit GameHosts(std::vector<std::string> addresses) : addresses_(std::move(addresses)) {}

  bool empty() const { return addresses_.empty(); }
  // The host:port of the host that is to hold the next room.
  const std::string& Next();

 private:
  std::vector<std::string> addresses_;
  std::size_t next_ = 0;
};

}  // namespace rooms

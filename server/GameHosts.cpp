/*
 * Hands out addresses in rotation; the list must not be empty, as the index wraps by its size.
 */
#include "GameHosts.h"

namespace rooms {

const std::string& GameHosts::Next() {
  const std::string& address = addresses_[next_];
  next_ = (next_ + 1) % addresses_.size();
  return address;
}

}  // namespace rooms

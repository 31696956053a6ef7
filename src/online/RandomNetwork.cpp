/*
 * Steps a separate cursor through each fixed list, wrapping at the end.
 */
#include "online/RandomNetwork.h"

namespace wr {

namespace random_network {
template <class List>
auto Draw(const List& list, int& cursor) {
  // From cursor 0 the first 0812 draw reads index 1, which is 1.0; cursor 6 wraps to 0.
  cursor = (cursor + 1) % static_cast<int>(list.size());
  return list[static_cast<std::size_t>(cursor)];
}
}  // namespace random_network

int RandomNetwork::RandomCanddyBulletNumber() {
  return random_network::Draw(randomCanddyBulletList, randomCanddyBulletCount);
}

float RandomNetwork::RandomValue0812Number() {
  return random_network::Draw(random0812NumList, random0812NumCount);
}

}  // namespace wr

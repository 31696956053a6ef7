#pragma once
#include <array>

namespace wr {

// The global shared sequences: every peer draws them in the same order, so all agree on the
// values without a message. A draw moves the cursor first, then reads.
class RandomNetwork {
 public:
  static constexpr std::array<int, 35> randomCanddyBulletList = {0, 2, 0, 1, 4, 1, 2, 0, 2, 6, 1, 3,
                                                                 3, 6, 7, 3, 5, 8, 4, 7, 9, 5, 9, 4,
                                                                 8, 5, 6, 9, 4, 8, 5, 6, 9, 7, 8};
  static constexpr std::array<float, 7> random0812NumList = {0.9f, 1.0f, 0.8f, 1.2f, 0.8f, 0.9f, 1.1f};

  int randomCanddyBulletCount = 0;
  int random0812NumCount = 0;

  int RandomCanddyBulletNumber();
  float RandomValue0812Number();
};

}  // namespace wr

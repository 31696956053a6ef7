#pragma once
#include <cstdint>

namespace wr {

// The engine's generator (seedable with --seed). Helpers say whether bounds are included.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  static int IntInclusive(int lo, int hi);
  // Whole number in [lo, hi): for picking list indexes.
  static int IntExclusive(int lo, int hi);
  static float Real(float lo, float hi);  // both bounds reachable
  static float Value();                   // in [0, 1]
  static bool Chance(float probability);
  static std::uint64_t Next();
};

}  // namespace wr

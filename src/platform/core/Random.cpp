/*
 * Draws from one shared generator, so each draw shifts what later callers get. It starts from a
 * fixed seed, and a repeatable run needs the same seed and the same order of calls.
 */
#include "platform/core/Random.h"

namespace wr {
namespace {
// splitmix64-seeded xoshiro256**: fast, and the same sequence on every platform.
struct Generator {
  std::uint64_t s[4];
  // The state must never be all zero, as the generator would then return 0 forever; mixing the
  // seed this way avoids that even for seed 0.
  void Seed(std::uint64_t seed) {
    for (auto& v : s) {
      seed += 0x9E3779B97F4A7C15ull;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      v = z ^ (z >> 31);
    }
  }
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t Next() {
    std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};
Generator& Gen() {
  static Generator g = [] {
    Generator x;
    x.Seed(0x5EED);
    return x;
  }();
  return g;
}
// Uniform in [0, n) without modulo bias.
std::uint64_t Below(std::uint64_t n) {
  // A multiple of n, so each remainder is equally likely below it; draws at or above it are
  // repeated. n must not be 0, which both callers ensure.
  std::uint64_t limit = ~0ull - (~0ull % n);
  std::uint64_t v;
  do v = Gen().Next();
  while (v >= limit);
  return v % n;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Gen().Seed(seed); }
std::uint64_t Random::Next() { return Gen().Next(); }

int Random::IntInclusive(int lo, int hi) {
  // Returns without drawing, so an empty or reversed range does not advance the sequence.
  if (hi <= lo) return lo;
  return lo + static_cast<int>(Below(static_cast<std::uint64_t>(hi - lo) + 1));
}

int Random::IntExclusive(int lo, int hi) {
  // An empty range also gives lo: (0, 0) returns 0, so a caller picking a list index must rule out
  // an empty list first.
  if (hi <= lo + 1) return lo;
  return lo + static_cast<int>(Below(static_cast<std::uint64_t>(hi - lo)));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 so both 0 and 1 are reachable.
  return static_cast<float>(Gen().Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Real(float lo, float hi) { return lo + (hi - lo) * Value(); }

bool Random::Chance(float p) { return Value() < p; }

}  // namespace wr

// The run's one source of chance. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace brevik {

class Random {
 public:
  explicit Random(uint64_t seed = 0) : state(seed) {}

  uint64_t next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }
  /// Both ends included.
  int integer(int low, int high) { return high <= low ? low : low + int(next() % (uint64_t(high - low) + 1)); }
  float real(float low, float high) { return low + (high - low) * float(next() >> 40) / float(1 << 24); }

 private:
  uint64_t state;
};

Random& chance();
/// Seeds the run's generator from the host's clock.
void seedFromClock();

/// Both ends included.
inline int randomInt(int low, int high) { return chance().integer(low, high); }
inline float randomReal(float low, float high) { return chance().real(low, high); }
inline bool coinFlip() { return randomInt(0, 1) == 1; }

/// One element of a list that is not empty.
template <class List>
auto choose(const List& list) {
  return *std::next(std::begin(list), randomInt(0, int(std::size(list)) - 1));
}
template <class T>
T choose(std::initializer_list<T> list) {
  return choose<std::initializer_list<T>>(list);
}

/// An index below `count` that differs from `previous` (-1: any).
inline int pickOther(int count, int previous) {
  if (previous < 0 || previous >= count || count < 2) return randomInt(0, count - 1);
  return (previous + randomInt(1, count - 1)) % count;
}

/// Shuffles the first `count` elements, or all.
template <class List>
void shuffle(List& list, int count = -1) {
  for (int i = (count < 0 ? int(std::size(list)) : count) - 1; i > 0; --i) std::swap(list[i], list[randomInt(0, i)]);
}

}  // namespace brevik

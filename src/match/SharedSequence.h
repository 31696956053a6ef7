#pragma once
#include <vector>

namespace wr {

// A fixed list of numbers drawn in turn, so that peers drawing it equally often agree
// without a message: each draw first moves the cursor one place (wrapping to the start),
// then reads there, so the first draw returns the second value. An empty list gives 0.
inline int DrawShared(const std::vector<int>& values, int& cursor) {
  if (values.empty()) return 0;
  cursor = (cursor + 1) % static_cast<int>(values.size());
  return values[static_cast<std::size_t>(cursor)];
}

}  // namespace wr

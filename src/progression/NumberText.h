#pragma once
#include <string>

namespace wr {

// A whole number with thousands separators ("12,500"), as the counters show totals.
std::string WithThousands(long long value);

}  // namespace wr

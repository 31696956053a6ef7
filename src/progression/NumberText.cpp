/*
 * Groups the digits without their sign, which goes back on at the end.
 */
#include "progression/NumberText.h"

namespace wr {

std::string WithThousands(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // For 12500 the comma goes before index 2, where three digits remain.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

}  // namespace wr

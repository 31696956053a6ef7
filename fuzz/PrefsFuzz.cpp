// Arbitrary bytes as "prefs.json": the preferences reader must never crash.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  wr::Prefs::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  return 0;
}

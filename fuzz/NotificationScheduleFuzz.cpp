// Arbitrary bytes as "notifications.json": reading the schedule back must never crash.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services/Notifications.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  wr::Notifications::ParseSchedule(std::string_view(reinterpret_cast<const char*>(data), size), error);
  return 0;
}

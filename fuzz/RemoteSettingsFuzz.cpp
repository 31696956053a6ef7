// Arbitrary bytes as "remote_settings.json": the remote settings reader must never crash.
#include <cstdint>
#include <string_view>

#include "platform/services/RemoteSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wr::RemoteSettings::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

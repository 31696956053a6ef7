// Arbitrary bytes as a save file: the reader must never crash, and must either refuse the
// text or give a complete tree that survives a write and a second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/DataBaseJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  wr::DatabaseReadResult read = wr::ReadDatabaseJson(text);
  if (!read.database) return 0;
  if (!read.error.empty()) std::abort();
  wr::DatabaseReadResult again = wr::ReadDatabaseJson(wr::WriteDatabaseJson(*read.database));
  if (!again.database || !(*again.database == *read.database)) std::abort();
  return 0;
}

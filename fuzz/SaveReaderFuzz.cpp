// Arbitrary bytes as a save file: the reader must never crash; a tree it gives, once mended,
// must survive a write and a second read unchanged and need no further mending.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "data/Catalogues.h"
#include "data/DataBaseJson.h"
#include "data/SaveRepair.h"

namespace {
// Unknown keys come back in the order the writer put them, which may differ from the file's.
bool SameTree(wr::DataBase a, wr::DataBase b) {
  auto unknown = [](const std::string& text) {
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
  };
  if (unknown(a.unknownKeys) != unknown(b.unknownKeys)) return false;
  a.unknownKeys = b.unknownKeys;
  return a == b;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  wr::DatabaseReadResult read = wr::ReadDatabaseJson(text);
  if (!read.database) return 0;
  if (!read.error.empty()) std::abort();
  wr::SaveBounds bounds{wr::SkinCatalogue::Get().size(), wr::PetCatalogue::Get().size(),
                        wr::DailyQuestCatalogue::Get().size()};
  wr::RepairDatabase(*read.database, wr::DefaultDatabase::Get(), bounds);
  wr::DatabaseReadResult again = wr::ReadDatabaseJson(wr::WriteDatabaseJson(*read.database));
  if (!again.database || !again.problems.empty() || !SameTree(*again.database, *read.database)) std::abort();
  if (!wr::RepairDatabase(*again.database, wr::DefaultDatabase::Get(), bounds).empty()) std::abort();
  return 0;
}

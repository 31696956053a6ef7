// Arbitrary bytes as a save file: the reader must never crash; a tree it gives, once mended,
// must be written as a file that reads back to the same tree, needs no more mending and is
// written again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/Catalogues.h"
#include "data/DataBaseJson.h"
#include "data/SaveRepair.h"

namespace {
// The unknown keys are compared as the bytes they are written to, since parts of them may
// belong to list entries the mending dropped.
bool SameKnownFields(wr::DataBase a, const wr::DataBase& b) {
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
  std::string written = wr::WriteDatabaseJson(*read.database);
  wr::DatabaseReadResult again = wr::ReadDatabaseJson(written);
  if (!again.database || !again.problems.empty() || !SameKnownFields(*again.database, *read.database))
    std::abort();
  if (!wr::RepairDatabase(*again.database, wr::DefaultDatabase::Get(), bounds).empty()) std::abort();
  if (wr::WriteDatabaseJson(*again.database) != written) std::abort();
  return 0;
}

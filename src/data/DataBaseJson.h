#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

namespace wr {

// The text of "database.txt": one compact UTF-8 JSON object, keys named and ordered as the
// fields of the save tree, followed by the keys this build does not know (kept from the
// file it read, so a newer build's data survives an older build).
std::string WriteDatabaseJson(const DataBase& database);

struct DatabaseReadResult {
  std::optional<DataBase> database;  // empty when the text is not a save, and for a JSON null
  std::string error;                 // why the text is not a save; empty when it is one (or null)
  // Values that could not be taken as they stand, each with where it sits
  // ("playerInfo.money: above the 32-bit limit"). The field then holds its zero value, or
  // the nearest 32-bit number for one out of range.
  std::vector<std::string> problems;
};

// Reads a save in any key order; missing (or null) keys leave zero values, unknown keys are
// kept in `unknownKeys`. Text that is not JSON, nests deeper than any save, or is not an
// object is no save; a value of the wrong type or range is a problem, not a failure.
DatabaseReadResult ReadDatabaseJson(std::string_view text);

}  // namespace wr

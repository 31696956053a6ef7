#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/DataBase.h"

namespace wr {

// The text of "database.txt": one compact UTF-8 JSON object, keys named and ordered as the
// fields of the save tree.
std::string WriteDatabaseJson(const DataBase& database);

struct DatabaseReadResult {
  std::optional<DataBase> database;  // empty for a read failure and for a JSON null
  std::string error;                 // why the text is not a save; empty when it is one (or null)
};

// Reads a save in any key order; unknown keys are ignored, missing (or null) keys leave zero
// values. Text that is not JSON, or a value of the wrong type, fails the whole read, so a
// half-read tree never comes out.
DatabaseReadResult ReadDatabaseJson(std::string_view text);

}  // namespace wr

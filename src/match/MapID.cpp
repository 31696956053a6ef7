#include "match/MapID.h"

#include <cstdio>

namespace wr {

std::string MapName(MapID id) {
  char name[16];  // room for any int, so the compiler can prove no truncation
  std::snprintf(name, sizeof name, "MAP_%02d", MapNumber(id));
  return name;
}

}  // namespace wr

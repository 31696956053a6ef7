#include "match/MapID.h"

#include <cstdio>

namespace wr {

std::string MapName(MapID id) {
  char name[8];
  std::snprintf(name, sizeof name, "MAP_%02d", MapNumber(id));
  return name;
}

}  // namespace wr

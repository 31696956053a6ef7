#include "match/MatchServices.h"

#include <stdexcept>

namespace wr {
namespace {
MatchServices* current = nullptr;
}

MatchServices& MatchServices::Get() {
  if (!current) throw std::logic_error("match services are not installed");
  return *current;
}
bool MatchServices::Installed() { return current != nullptr; }
void MatchServices::Install(MatchServices* services) { current = services; }

}  // namespace wr

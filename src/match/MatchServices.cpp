#include "match/MatchServices.h"

#include <stdexcept>

#include "frontend/StageManager.h"
#include "match/StageMatchServices.h"

namespace wr {
namespace {
MatchServices* installed = nullptr;

// Without a replacement (tests install fakes), rounds reach the save through the front end.
MatchServices* Current() {
  static StageMatchServices stage;
  if (installed) return installed;
  return StageManager::Instance ? &stage : nullptr;
}
}  // namespace

MatchServices& MatchServices::Get() {
  MatchServices* s = Current();
  if (!s) throw std::logic_error("match services are not installed and there is no front end");
  return *s;
}
bool MatchServices::Installed() { return Current() != nullptr; }
void MatchServices::Install(MatchServices* services) { installed = services; }

}  // namespace wr

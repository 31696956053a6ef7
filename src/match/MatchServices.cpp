/*
 * Resolves the services through two separate pointers, so uninstalling a replacement with nullptr
 * brings the front end's services back.
 */
#include "match/MatchServices.h"

#include <stdexcept>

namespace wr {
namespace {
MatchServices* installedServices = nullptr;
MatchServices* defaultServices = nullptr;

// A replacement (tests install fakes) wins over the front end's services.
MatchServices* CurrentServices() { return installedServices ? installedServices : defaultServices; }
}  // namespace

MatchServices& MatchServices::Get() {
  MatchServices* s = CurrentServices();
  // Throws instead of returning null, so code that may run without services has to ask Installed()
  // first.
  if (!s) throw std::logic_error("match services are not installed and there is no front end");
  return *s;
}
bool MatchServices::Installed() { return CurrentServices() != nullptr; }
void MatchServices::Install(MatchServices* services) { installedServices = services; }
void MatchServices::ProvideDefault(MatchServices* services) { defaultServices = services; }

}  // namespace wr

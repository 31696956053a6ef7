/*
 * Keeps the installer and the switch in function-local statics, built on first use, so registering
 * during static initialisation works whatever order the files are initialised in.
 */
#include "match/AutoPilot.h"

namespace wr {
namespace {
AutoPilot::Installer& installer() {
  static AutoPilot::Installer fn;
  return fn;
}
bool& enabledFlag() {
  static bool on = false;
  return on;
}
}  // namespace

void AutoPilot::SetInstaller(Installer fn) { installer() = std::move(fn); }
void AutoPilot::SetEnabled(bool on) { enabledFlag() = on; }
bool AutoPilot::enabled() { return enabledFlag(); }

bool AutoPilot::InstallOn(Player& localPlayer) {
  if (!enabledFlag() || !installer()) return false;
  installer()(localPlayer);
  return true;
}

}  // namespace wr

#pragma once
#include <functional>

namespace wr {

class Player;

// --autoplay: the bot brain steers the local player. The bots code registers an installer
// that adds its steering to the player; PlayerController then stops reading the devices.
class AutoPilot {
 public:
  using Installer = std::function<void(Player& localPlayer)>;
  static void SetInstaller(Installer installer);
  static void SetEnabled(bool on);
  static bool enabled();
  // Installs the registered brain on the player when enabled; false when none was installed.
  static bool InstallOn(Player& localPlayer);
};

}  // namespace wr

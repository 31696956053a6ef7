/*
 * Flips two developer switches by key while keysEnabled is set, and offers them through a shared
 * Instance. The first component to wake claims Instance, and only the one holding it clears it
 * when destroyed.
 */
#include "frontend/DebugManager.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace wr {

void DebugManager::Awake() {
  if (!Instance) Instance = this;
  isOnlyOneBot = false;
  playerNotLose = false;
}

void DebugManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void DebugManager::Update(float) {
  if (!keysEnabled) return;
  // The assignment inside the call flips the switch and passes on its new value.
  if (Input::GetKeyDown("f10")) Announce("playerNotLose", playerNotLose = !playerNotLose);
  if (Input::GetKeyDown("f11")) Announce("isOnlyOneBot", isOnlyOneBot = !isOnlyOneBot);
}

void DebugManager::Announce(const std::string& what, bool on) {
  Log::Info("debug " + what + (on ? " on" : " off"));
}

}  // namespace wr

/*
 * Publishes the map's cut-out list through a static pointer for as long as the manager lives.
 */
#include "maps/NavCutManager.h"

#include "platform/core/GameObject.h"

namespace wr {

NavCutManager* NavCutManager::Instance = nullptr;

void NavCutManager::Awake() { Instance = this; }

void NavCutManager::OnDestroy() {
  // Another manager may have taken the pointer since.
  if (Instance == this) Instance = nullptr;
}

void NavCutManager::ShowNav(int navOrder) {
  if (navOrder < 0 || navOrder >= static_cast<int>(navmeshCutList.size())) return;
  if (GameObject* cut = navmeshCutList[navOrder].get()) cut->SetActive(true);
}

}  // namespace wr

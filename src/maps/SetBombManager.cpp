/*
 * Placing a bomb clears `isBombReady`; the update then counts `timeToReady` down from 8 and sets
 * the flag again. The bomb's template comes from the map manager on the game manager's object.
 */
#include "maps/SetBombManager.h"

#include "maps/MapManager_2.h"
#include "match/GameManager.h"
#include "online/NetworkManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"

namespace wr {

bool SetBombManager::IsBombMap() {
  return GameManager::Instance && GameManager::Instance->mapMechanism.isActiveBombGame;
}

void SetBombManager::Update(float dt) {
  if (isBombReady || !IsBombMap()) return;
  timeToReady -= dt;
  if (timeToReady < 0) {
    isBombReady = true;
    // Refilled at once, so the next recharge starts from the full 8 s.
    timeToReady = kRechargeSeconds;
  }
}

void SetBombManager::InsBomb() {
  if (!isBombReady || !GameManager::Instance) return;
  const MapManager_2* map = GameManager::Instance->GetComponent<MapManager_2>();
  if (!map) return;
  const Transform& t = transform();
  // One unit ahead of the carrier and half a unit up.
  const Vec3 at = t.position() + t.forward() + t.up() * 0.5f;
  // Online the bomb is made for every peer; each peer's copy then goes off on its own.
  if (NetworkManager* online = NetworkManager::Instance; online && online->isNetworkGameRunning) {
    online->CreateNetworkObject(map->bombTemplate, at);
    isBombReady = false;
    return;
  }
  // A failed spawn leaves the bomb ready.
  if (Instantiate(map->bombTemplate, at, kIdentityRotation)) isBombReady = false;
}

}  // namespace wr

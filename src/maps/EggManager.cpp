#include "maps/EggManager.h"

#include "match/MatchNetwork.h"
#include "match/Player.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshRenderer.h"

namespace wr {

void EggManager::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || gameObject().isDestroying()) return;
  GameObject& other = *collision.gameObject;
  if (!other.CompareTag(tags::kPlayer) && !other.CompareTag(tags::kBot)) return;
  Player* p = other.GetComponent<Player>();
  if (!p || p->isGrab || p->idInRound == playerIdHoldRound) return;
  // Online only free eggs are taken, each peer's own player taking them; the others are told.
  MatchNetwork* online = MatchNetwork::Running();
  if (online && (playerIdHoldRound != kFree || p->IsRemote())) return;
  p->GrabEnemy(Player::kGrabEgg);
  if (online) online->SendRPC("HoldEgg", MessageTarget::Others);
  // Out of its nest at once, so the nest counts it gone even before it is removed.
  transform().SetParent(nullptr);
  GameObject::Destroy(&gameObject());
}

void EggManager::ResetMaterial() { ShowMaterial(materialDefault); }

void EggManager::ShowMaterial(std::shared_ptr<Material> material) {
  if (meshRenderer && material) meshRenderer->material = std::move(material);
}

}  // namespace wr

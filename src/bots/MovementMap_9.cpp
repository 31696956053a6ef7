#include "bots/MovementMap_9.h"

#include "bots/BotController.h"
#include "maps/HexagonController.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace wr {

void MovementMap_9::Movement() {
  Player& bot = controller->body();
  if (bot.target) {
    controller->GoTo(bot.target->transform().position());
    return;
  }
  if (!controller->isSmartBot) {
    FindTarget();
    return;
  }
  delayTime -= Time::deltaTime();
  if (delayTime < 0) {
    FindTarget();
    delayTime = Random::Real(kShortestDelay, kLongestDelay);
  }
}

void MovementMap_9::FindTarget() {
  controller->StopMoving();
  Transform& body = controller->body().transform();
  controller->body().target = ChooseTile(body.position(), body.forward());
}

namespace movement_map_9 {

// The first fresh tile along `direction`; `lastTile` keeps the last lit one passed.
HexagonController* FirstFreshTile(Vec3 origin, Vec3 direction, HexagonController*& lastTile) {
  for (const RaycastHit& hit :
       Physics::SphereCastAll(origin, MovementMap_9::kLookRadius, direction, MovementMap_9::kLookDistance)) {
    if (!hit.collider || !hit.collider->gameObject().CompareTag(tags::kGround)) continue;
    auto* tile = hit.collider->GetComponentInParent<HexagonController>();
    if (!tile) continue;
    if (!tile->isActive) return tile;
    lastTile = tile;
  }
  return nullptr;
}

}  // namespace movement_map_9

// Ahead first. With no fresh tile ahead the bot looks round, nearest turn first, rather than
// stare at the edge until its tile bursts; only with none anywhere near does it settle for
// the farthest lit tile ahead.
GameObject* MovementMap_9::ChooseTile(Vec3 origin, Vec3 forward) {
  forward = Horizontal(forward);
  if (Distance(forward, vec3::zero) < 1e-4f) return nullptr;
  HexagonController* lastTileAhead = nullptr;
  for (float turn : kLookTurns) {
    HexagonController* lastTile = nullptr;
    HexagonController* fresh = movement_map_9::FirstFreshTile(origin, Euler(0, turn, 0) * forward, lastTile);
    if (fresh) return &fresh->gameObject();
    if (turn == 0) lastTileAhead = lastTile;
  }
  return lastTileAhead ? &lastTileAhead->gameObject() : nullptr;
}

}  // namespace wr

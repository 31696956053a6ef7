/*
 * Records the zone on a bot that enters it; a bot already holding one keeps it, so the first zone
 * entered wins.
 */
#include "maps/ObstaklesZone.h"

#include "match/Player.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace wr {

void ObstaklesZone::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(tags::kBot)) return;
  Player* bot = other.GetComponent<Player>();
  if (bot && !bot->obstaklesNear) bot->obstaklesNear = &gameObject();
}

}  // namespace wr

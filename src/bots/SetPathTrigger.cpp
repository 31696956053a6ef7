#include "bots/SetPathTrigger.h"

#include "bots/PathRider.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/nav/BezierPath.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace wr {
namespace set_path_trigger {
// Every character can ride; it gets its rider the first time it needs one.
PathRider& RiderOf(GameObject& character) {
  PathRider* rider = character.GetComponent<PathRider>();
  return rider ? *rider : *character.AddComponent<PathRider>();
}
}  // namespace set_path_trigger

void SetPathTrigger::OnTriggerEnter(Collider& other) {
  const bool isBot = other.CompareTag(tags::kBot);
  if (!isBot && !other.CompareTag(tags::kPlayer)) return;
  Rigidbody* body = other.attachedRigidbody();
  GameObject& character = body ? body->gameObject() : other.gameObject();
  NavAgent* agent = isBot ? character.GetComponent<NavAgent>() : nullptr;
  if (isOut) {
    // Somebody who walks through without riding is left as they were.
    PathRider* rider = character.GetComponent<PathRider>();
    if (!rider || !rider->curve) return;
    if (agent) agent->Resume();
    rider->OnOut();
  } else if (creator) {
    if (agent) agent->Stop();
    set_path_trigger::RiderOf(character).Init(*creator);
  }
}

}  // namespace wr

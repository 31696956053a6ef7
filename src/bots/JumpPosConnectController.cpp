#include "bots/JumpPosConnectController.h"

#include "bots/BotController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace wr {

void JumpPosConnectController::Awake() { player = GetComponentInParent<BotController>(); }

void JumpPosConnectController::OnTriggerEnter(Collider& other) {
  if (player && other.gameObject().CompareTag("JumpPosConnect")) player->JumpForwardStopAI();
}

}  // namespace wr

namespace wr {
void JumpPosConnectController::OnTriggerStay(Collider& other) { OnTriggerEnter(other); }
}  // namespace wr

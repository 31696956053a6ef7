#include "bots/JumpPosConnectController.h"

#include "bots/BotController.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace wr {

void JumpPosConnectController::Awake() { player = GetComponentInParent<BotController>(); }

void JumpPosConnectController::OnTriggerEnter(Collider& other) {
  if (!player) return;
  if (other.CompareTag(tags::kJumpPosConnect)) {
    player->JumpForwardStopAI();
    return;
  }
  // The character's own contact rules take jump points for bots only; a piloted human
  // participant takes them here so that autoplay runs the course as a bot would.
  if (!player->isPilot()) return;
  if (other.CompareTag(tags::kJumpPoint) && !player->body().isReposeJumpPoint)
    player->body().JumpForward(true);
  else if (other.CompareTag(tags::kJumpUpPoint))
    player->body().JumpForward(false);
}

void JumpPosConnectController::OnTriggerStay(Collider& other) {
  if (player && other.CompareTag(tags::kJumpPosConnect)) player->JumpForwardStopAI();
}

}  // namespace wr

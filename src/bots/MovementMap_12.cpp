/*
 * Sends the bot to random points of the stage it is on, dropping each point once reached or when
 * its time runs out, so the next call picks another.
 */
#include "bots/MovementMap_12.h"

#include "bots/BotController.h"
#include "match/GameManager.h"
#include "match/TargetManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace wr {

void MovementMap_12::Movement() {
  if (controller->isQuestStatus) return;
  Player& bot = controller->body();
  if (!bot.target) {
    FindTarget();
    return;
  }
  const Vec3 goal = bot.target->transform().position();
  // Counts down only while a target is held, so an unreachable point cannot hold the bot forever.
  resetTargetTime -= Time::deltaTime();
  if (Distance(controller->position(), goal) < 1.f || resetTargetTime <= 0) {
    bot.target.Reset();
    return;
  }
  controller->GoTo(goal);
}

void MovementMap_12::FindTarget() {
  resetTargetTime = kRetargetSeconds;
  TargetWithStage* stages = GameManager::Instance->target.targetWithStage.get();
  if (!stages || !controller->checkStage) return;
  int stage = controller->checkStage->currentStage;
  // The stage number indexes the list directly, so one outside it leaves the bot without a target.
  if (stage < 0 || stage >= static_cast<int>(stages->TargetManager.size())) return;
  if (auto* points = stages->TargetManager[stage].get())
    controller->body().target = points->GetRandomTarget();
}

}  // namespace wr

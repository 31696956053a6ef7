/*
 * Alternates between chasing a creature and delivering it: `Movement` heads for a drop point while
 * the bot is grabbing and for its target otherwise. `FindTarget` chooses the creature and, in the
 * same call, the drop point for the later delivery.
 */
#include "bots/MovementMap_1.h"

#include "bots/BotController.h"
#include "match/GameManager.h"
#include "match/TargetManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/nav/NavAgent.h"

namespace wr {

void MovementMap_1::Init() {
  controller->ratePouch = 5;
  if (controller->isSillyBot) {
    controller->ratePouch = 9;
    controller->rateFollowPlayer = 7;
  }
  if (controller->isSmartBot && controller->ai) controller->ai->speed = Random::Real(3.3f, 3.6f);
}

void MovementMap_1::Movement() {
  Player& bot = controller->body();
  const std::vector<Vec3>& drops = GameManager::Instance->itemPosList;
  if (bot.isGrab && !drops.empty()) {
    // The index was drawn earlier, so the modulo keeps it in range if the list has since shrunk: 5
    // with 4 drops gives 1.
    controller->GoTo(drops[static_cast<std::size_t>(randomValue) % drops.size()]);
    return;
  }
  if (!bot.target || !bot.target->activeInHierarchy()) {
    FindTarget();
    return;
  }
  controller->GoTo(bot.target->transform().position());
}

void MovementMap_1::FindTarget() {
  GameManager& gm = *GameManager::Instance;
  if (!gm.itemPosList.empty()) randomValue = Random::IntExclusive(0, static_cast<int>(gm.itemPosList.size()));
  TargetManager* creatures = gm.target.targetManager.get();
  if (!creatures) return;
  Player& bot = controller->body();
  // Smart bots take the nearest creature; the others pick at random, which spreads them out.
  bot.target = controller->isSmartBot ? creatures->GetNearestTarget(controller->position())
                                      : creatures->GetRandomTarget();
}

}  // namespace wr

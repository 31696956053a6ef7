/*
 * Steers the bot by what it holds: while isGrab is set it heads for its nest with its target
 * cleared, so once the hold ends, Movement finds no target and asks FindTarget for an egg.
 */
#include "bots/MovementMap_6.h"

#include "bots/BotController.h"
#include "maps/HoldEggList.h"
#include "maps/HoldEggManager.h"
#include "match/GameManager.h"
#include "match/TargetManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace wr {

void MovementMap_6::Init() {}

HoldEggList* MovementMap_6::Nests() {
  GameManager* gm = GameManager::Instance;
  return gm ? dynamic_cast<HoldEggList*>(gm->holdEggList) : nullptr;
}

void MovementMap_6::Movement() {
  Player& bot = controller->body();
  if (bot.isGrab) {
    bot.target.Reset();
    HoldEggList* nests = Nests();
    if (HoldEggManager* home = nests ? nests->NestOf(bot.idInRound) : nullptr)
      controller->GoTo(home->transform().position());
    return;
  }
  if (!bot.target) {
    FindTarget();
    return;
  }
  controller->GoTo(bot.target->transform().position());
}

void MovementMap_6::FindTarget() {
  Player& bot = controller->body();
  // An even draw picks the source; a draw that yields no egg leaves the target empty, so the
  // following Movement call draws again.
  if (Random::IntInclusive(0, 1) == 0) {
    TargetManager* freeEggs = GameManager::Instance->target.targetManager.get();
    bot.target = freeEggs ? freeEggs->GetRandomTarget() : nullptr;
  } else if (HoldEggList* nests = Nests()) {
    bot.target = nests->GetPosEgg(bot.idInRound);
  }
}

}  // namespace wr

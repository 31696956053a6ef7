/*
 * Switches between chasing and escaping on isGrab, which is read afresh on every call. Escape
 * keeps its way point in the bot's target and spends separate calls on choosing, travelling and
 * clearing on arrival. Chase drops that target, so a regained crown starts with a new choice.
 */
#include "bots/MovementMap_8.h"

#include "bots/BotController.h"
#include "match/GameManager.h"
#include "match/NoteListOnMap.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"

namespace wr {

void MovementMap_8::Init() {}

void MovementMap_8::Movement() {
  if (controller->body().isGrab)
    Escape();
  else
    Chase();
}

void MovementMap_8::Chase() {
  Player& bot = controller->body();
  bot.target.Reset();
  if (controller->ai) controller->ai->speed = kChaseSpeed;
  Player* holder = GameManager::Instance->playerKeepCrown.get();
  if (holder && holder != &bot) controller->GoTo(holder->transform().position());
}

void MovementMap_8::Escape() {
  Player& bot = controller->body();
  if (!bot.target) {
    controller->StopMoving();
    FindTarget();
    return;
  }
  const Vec3 goal = bot.target->transform().position();
  if (Distance(controller->position(), goal) < kArrival) {
    bot.target.Reset();
    return;
  }
  if (controller->ai) controller->ai->speed = kEscapeSpeed;
  controller->GoTo(goal);
}

// The way point farthest from the nearest rival (ties to the earlier point).
void MovementMap_8::FindTarget() {
  GameManager& gm = *GameManager::Instance;
  GameObject* rival = controller->FindPlayerNearest();
  // Without a rival or a way point list the target stays empty, so Escape stands still and asks
  // again on its following call.
  if (!rival || !gm.noteListOnMap) return;
  const Vec3 danger = rival->transform().position();
  GameObject* best = nullptr;
  // Starts below zero so that a point right on the rival, at distance 0, can still be chosen.
  float bestDistance = -1;
  for (const Ref<GameObject>& note : gm.noteListOnMap->notes) {
    if (!note) continue;
    const float d = Distance(note->transform().position(), danger);
    if (d > bestDistance) {
      best = note.get();
      bestDistance = d;
    }
  }
  controller->body().target = best;
}

}  // namespace wr

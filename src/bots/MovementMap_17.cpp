/*
 * Runs a bot that fights rivals and takes flag zones. Each Movement call does the first thing that
 * applies: keep facing the target while aiming, fight an engaged rival, answer a remembered
 * attacker, or head for a zone. All of these share the bot's single target, which holds a player
 * during a fight and a spot in a zone otherwise, while isAnotherTeamAround marks an engaged rival.
 * FindTarget sets the target and currentFlag together, and GoToFlag clears both once the team owns
 * the zone.
 */
#include "bots/MovementMap_17.h"

#include <limits>

#include "bots/BotController.h"
#include "bots/GunAim.h"
#include "maps/M17_FlagManager.h"
#include "maps/MapManager_17.h"
#include "match/GameManager.h"
#include "match/HitBehavior.h"
#include "match/ShootingBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

namespace wr {

void MovementMap_17::Init() {
  if (GameManager::Instance) mapManager_17 = GameManager::Instance->GetComponent<MapManager_17>();
  // Comes after the map manager is looked up, because PaintBazooka takes the material from it and
  // does nothing without it.
  if (controller->body().idTeam == 0) PaintBazooka();
}

void MovementMap_17::PaintBazooka() {
  ShootingBehavior* weapon = controller->body().shootingBehavior.get();
  if (!mapManager_17 || !mapManager_17->team1Mat || !weapon) return;
  if (GameObject* bazooka = weapon->gun[ShootingBehavior::kBazooka].get())
    for (MeshRenderer* look : bazooka->GetComponentsInChildren<MeshRenderer>(true))
      look->material = mapManager_17->team1Mat;
}

// A bot without a weapon counts as not ready, so in a fight it runs away.
bool MovementMap_17::IsShotReady() {
  ShootingBehavior* weapon = controller->body().shootingBehavior.get();
  return weapon && weapon->isShootReady;
}

void MovementMap_17::Movement() {
  // Tested before everything else, so that a bot that is aiming neither walks off nor starts a
  // second AimAndFire.
  if (isSightseeing) {
    GunAim::FaceTarget(*controller);
    return;
  }
  CheckEnemy();
  Player& bot = controller->body();
  if (isAnotherTeamAround) {
    FightEnemy();
    return;
  }
  if (Player* attacker = bot.hitBehavior ? bot.hitBehavior->rememberTarget.get() : nullptr) {
    AnswerAttacker(*attacker);
    return;
  }
  GoToFlag();
}

// The first rival within range, looked for once a second while no enemy is engaged.
void MovementMap_17::CheckEnemy() {
  // The clock stands still during an engagement. It was set back to 1 by the look that found the
  // rival, so after disengaging a full second has to pass before the next look.
  if (isAnotherTeamAround) return;
  delayTimeCheck -= Time::deltaTime();
  if (delayTimeCheck >= 0) return;
  delayTimeCheck = kCheckSeconds;
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  Player& bot = controller->body();
  for (const Ref<Player>& p : gm->playerList) {
    if (!p || p.get() == &bot || p->idTeam == bot.idTeam || !p->gameObject().activeInHierarchy()) continue;
    if (Distance(p->transform().position(), controller->position()) > kEnemyRange) continue;
    bot.target = &p->gameObject();
    isAnotherTeamAround = true;
    return;
  }
}

void MovementMap_17::FightEnemy() {
  Player& bot = controller->body();
  if (!bot.target || !bot.target->activeInHierarchy()) {
    Disengage();
    return;
  }
  const Vec3 enemy = bot.target->transform().position();
  // Comes before the range test, so a bot that cannot shoot keeps fleeing and stays engaged even
  // beyond kEnemyRange.
  if (!IsShotReady()) {
    controller->FleeFrom(enemy);
    return;
  }
  const float distance = Distance(controller->position(), enemy);
  // At 12 units the bot lets the rival go, at 7 it closes in, and at 4 it stops and fires.
  if (distance > kEnemyRange) {
    bot.target.Reset();
    Disengage();
  } else if (distance < kFireRange) {
    controller->StopMoving();
    StartRoutine(AimAndFire());
  } else {
    controller->GoTo(enemy);
  }
}

// An attacker is followed at whatever distance. The memory is cleared only once the shot has been
// started, so the chase goes on from call to call until then. The caller found the attacker
// through hitBehavior, which is why it is used here without a test.
void MovementMap_17::AnswerAttacker(Player& attacker) {
  Player& bot = controller->body();
  bot.target = &attacker.gameObject();
  if (Distance(controller->position(), attacker.transform().position()) >= kFireRange) {
    controller->GoTo(attacker.transform().position());
    return;
  }
  controller->StopMoving();
  StartRoutine(AimAndFire());
  bot.hitBehavior->rememberTarget.Reset();
}

void MovementMap_17::GoToFlag() {
  Player& bot = controller->body();
  if (!bot.target) {
    FindTarget();
    return;
  }
  if (Distance(controller->position(), bot.target->transform().position()) < kArrival)
    controller->StopMoving();
  else
    controller->GoTo(bot.target->transform().position());
  // Checked on the way as well as on arrival: a zone that teammates take first is dropped at once,
  // and the next search looks for another.
  if (currentFlag && currentFlag->ownedByTeamId == bot.idTeam) {
    currentFlag.Reset();
    bot.target.Reset();
  }
}

// The nearest zone the team does not hold (ties to the earlier); none while it holds them all.
void MovementMap_17::FindTarget() {
  if (!mapManager_17) return;
  Player& bot = controller->body();
  M17_FlagManager* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const Ref<M17_FlagManager>& zone : mapManager_17->flagManager) {
    if (!zone || zone->ownedByTeamId == bot.idTeam) continue;
    const float distance = Distance(zone->transform().position(), controller->position());
    if (distance < best) {
      best = distance;
      nearest = zone.get();
    }
  }
  currentFlag = nearest;
  bot.target = nearest ? nearest->GetrandomPos() : nullptr;
}

void MovementMap_17::Disengage() { isAnotherTeamAround = false; }

Routine MovementMap_17::AimAndFire() {
  co_await GunAim::AimAndFire(*controller, isSightseeing, {kAimMin, kAimMax, kRecoilMin, kRecoilMax});
}

}  // namespace wr

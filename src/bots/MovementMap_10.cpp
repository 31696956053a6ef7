#include "bots/MovementMap_10.h"

#include "bots/BotController.h"
#include "bots/GunAim.h"
#include "match/GameManager.h"
#include "match/HitBehavior.h"
#include "match/NoteListOnMap.h"
#include "match/ShootingBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/nav/NavAgent.h"

namespace wr {
namespace movement_map_10 {

// A rival worth aiming at: still in the round, shown, and not the bot itself.
bool IsRival(const Player* p, const Player& self) {
  return p && p != &self && p->gameObject().activeInHierarchy();
}

}  // namespace movement_map_10

using movement_map_10::IsRival;

// Holes open in the arena as it melts: each corner of a path is walked, not cut.
void MovementMap_10::Init() {
  if (controller->ai) controller->ai->nextWaypointDistance = kCornerReach;
}

bool MovementMap_10::IsShotReady() {
  ShootingBehavior* gun = controller->body().shootingBehavior.get();
  return gun && gun->isShootReady;
}

void MovementMap_10::Movement() {
  if (isSightseeing) {
    GunAim::FaceTarget(*controller);
    return;
  }
  Player& bot = controller->body();
  if (!bot.target) {
    FindTarget();
    return;
  }
  const Vec3 goal = bot.target->transform().position();
  const float distance = Distance(controller->position(), goal);
  if (IsShotReady()) {
    if (distance <= kShootRange) {
      controller->StopMoving();
      StartRoutine(AimAndFire());
    } else {
      controller->GoTo(goal);
    }
  } else if (distance <= kWayPointReach) {
    bot.target.Reset();
  } else {
    controller->GoTo(goal);
  }
}

void MovementMap_10::FindTarget() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  Player& bot = controller->body();
  if (IsShotReady()) {
    bot.target = ChooseRival();
  } else if (gm->noteListOnMap) {
    bot.target = gm->noteListOnMap->GetRandomNotes();
  }
}

// The human player for a smart bot, else whoever punched or shot the bot last, else any
// rival still in the round, uniformly (missing, hidden and itself never count).
GameObject* MovementMap_10::ChooseRival() {
  GameManager* gm = GameManager::Instance;
  Player& self = controller->body();
  if (controller->isSmartBot && IsRival(gm->player.get(), self)) return &gm->player->gameObject();
  Player* attacker = self.hitBehavior ? self.hitBehavior->rememberTarget.get() : nullptr;
  if (IsRival(attacker, self)) return &attacker->gameObject();
  std::vector<Player*> rivals;
  for (const Ref<Player>& p : gm->playerList)
    if (IsRival(p.get(), self)) rivals.push_back(p.get());
  if (rivals.empty()) return nullptr;
  return &rivals[static_cast<std::size_t>(Random::IntExclusive(0, static_cast<int>(rivals.size())))]
              ->gameObject();
}

Routine MovementMap_10::AimAndFire() {
  co_await GunAim::AimAndFire(*controller, isSightseeing, {kAimMin, kAimMax, kRecoilMin, kRecoilMax});
  Player& bot = controller->body();
  if (bot.hitBehavior) bot.hitBehavior->rememberTarget.Reset();
  bot.target.Reset();
}

}  // namespace wr

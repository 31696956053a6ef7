/*
 * Turns the roster rules into live bots. `InitBot` either carries over the survivors of a running
 * tournament or draws league rows, then sends each slot through `SpawnSlot`, which clones the
 * template at a spawn point, writes the identity, seats the bot on team maps, sets its personality
 * and starts it. The resulting controllers join the GameManager's player list in slot order. The
 * slot number ties the steps together: it selects the spawn point, the team seat and the
 * personality.
 */
#include "bots/BotSpawnController.h"

#include "bots/BotController.h"
#include "bots/BotPersonality.h"
#include "bots/BotRoster.h"
#include "match/GameManager.h"
#include "match/MatchServices.h"
#include "match/NameManager.h"
#include "match/PvpRun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"

namespace wr {
namespace {

// Falls back to the first point when `i` is out of range or its entry is empty. The result is null
// when the list is empty or that first entry is empty too, so callers test it.
GameObject* PointOr0(const std::vector<Ref<GameObject>>& points, int i) {
  if (i >= 0 && i < static_cast<int>(points.size()) && points[static_cast<std::size_t>(i)])
    return points[static_cast<std::size_t>(i)].get();
  return points.empty() ? nullptr : points.front().get();
}

}  // namespace

Vec3 BotSpawnController::PlayerSpawnPoint() const {
  GameObject* p = PointOr0(playerSpawnPos.spawnPoss, 0);
  return p ? p->transform().position() : transform().position();
}

// A map seats few players; online the other peers take the bots' seats, so that no two bodies
// start inside each other (and throw each other off the map).
Vec3 BotSpawnController::OnlineSpawnPoint(int slot, bool isEggMap) const {
  const auto& seats = isEggMap ? playerSpawnPos.spawnSpecialForMapEggs : playerSpawnPos.spawnPoss;
  const int players = static_cast<int>(seats.size());
  // Slots past the player seats continue into the bot points: with 4 seats and 10 bot points, slot
  // 6 takes bot point 2, while slot 14 has run out of both and falls back to seat 0.
  const int botSeat = slot - players;
  GameObject* p = slot < players ? PointOr0(seats, slot)
                  : botSeat < static_cast<int>(spawnPosition.spawnPos.size())
                      ? PointOr0(spawnPosition.spawnPos, botSeat)
                      : PointOr0(seats, 0);
  return p ? p->transform().position() : PlayerSpawnPoint();
}

std::vector<int> BotSpawnController::GetRandomIdBot() const {
  BotRoster::Mode mode;
  mode.isTeamGame = GameManager::Instance && GameManager::Instance->mapMechanism.isTeamGame;
  mode.isOnlyOneBot = MatchServices::Get().Debug().isOnlyOneBot;
  if (const PvpRun* run = PvpRun::Active()) {
    mode.isPvpActive = true;
    mode.numberBotRemain = run->numberBotRemain;
  }
  return BotRoster::DrawRows(BotRoster::BotCount(mode), MatchServices::Get().LeaderboardSize());
}

void BotSpawnController::InitBot() {
  // Drawn once for the whole match, because the personalities of all slots are read off the same
  // number.
  const int matchDraw = Random::IntInclusive(0, 9);
  auto join = [](BotController* bot) {
    if (bot && GameManager::Instance) GameManager::Instance->playerList.emplace_back(bot);
  };
  // Later PvP rounds bring back the survivors of the last one, names and skins unchanged.
  const PvpRun* run = PvpRun::Active();
  if (run && run->currentRound != 0) {
    // Copied so that `carried` stays valid even if the run's list changes while bots are being
    // spawned.
    const std::vector<PlayerInfo> survivors = run->botIdList;
    const int botCount = static_cast<int>(survivors.size());
    for (int slot = 0; slot < botCount; ++slot) {
      const PlayerInfo& carried = survivors[static_cast<std::size_t>(slot)];
      join(SpawnSlot(slot, botCount, matchDraw, [&carried](PlayerInfo& info) {
        info.Init(carried.botName, carried.skinId, carried.idDatabase);
      }));
    }
    return;
  }
  const std::vector<int> rows = GetRandomIdBot();
  // Counted from the rows drawn, not the number asked for: a leaderboard of 10 gives at most 9
  // bots, and team seating splits that figure.
  const int botCount = static_cast<int>(rows.size());
  MatchServices& services = MatchServices::Get();
  for (int slot = 0; slot < botCount; ++slot) {
    const int row = rows[static_cast<std::size_t>(slot)];
    join(SpawnSlot(slot, botCount, matchDraw, [&services, row](PlayerInfo& info) {
      info.Init(services.LeaderboardName(row), Random::IntExclusive(0, services.SkinCount()), row);
    }));
  }
}

BotController* BotSpawnController::SpawnSlot(int slot, int botCount, int matchDraw,
                                             const Identify& identify) {
  GameObject* point = PointOr0(spawnPosition.spawnPos, slot);
  Transform* parent = point ? &point->transform() : &transform();
  GameObject* obj = Instantiate(botTemplate, parent->position(), parent->rotation(), parent);
  BotController* bot = obj ? obj->GetComponent<BotController>() : nullptr;
  if (!bot) return nullptr;
  // Identity, team and personality flags all go on before `Init`, so the controller starts with
  // them in place; MovementMap_1, for one, reads the flags in its own `Init`.
  identify(bot->playerInfo);
  if (GameManager::Instance && GameManager::Instance->mapMechanism.isTeamGame)
    SeatOnTeam(*bot, slot, botCount);
  BotPersonality p = BotPersonality::ForSlot(matchDraw, slot);
  bot->isSmartBot = p.isSmartBot;
  bot->isSillyBot = p.isSillyBot;
  bot->isSpecialBot = p.isSpecialBot;
  bot->Init(slot);
  return bot;
}

// Uses GameManager::Instance unchecked for the team colours; `SpawnSlot` has tested it before
// calling.
void BotSpawnController::SeatOnTeam(BotController& bot, int slot, int botCount) {
  BotRoster::TeamSeat seat = BotRoster::SeatForSlot(slot, botCount);
  bot.idTeam = seat.team;
  const auto& points = seat.team == 0 ? spawnPosition.team_1_pos : spawnPosition.team_2_pos;
  if (GameObject* p = PointOr0(points, seat.seat)) {
    bot.transform().SetParent(&p->transform(), false);
    // Puts the bot exactly on its team's point, replacing the general spawn position it was
    // created at.
    bot.transform().SetLocalPosition(vec3::zero);
  }
  // Team 1 starts on the far side, facing the other way.
  if (seat.team == 1) bot.transform().SetRotation(bot.transform().rotation() * Euler(0, 180, 0));
  if (bot.nameManager)
    bot.nameManager->color =
        seat.team == 0 ? GameManager::Instance->team_0_Color : GameManager::Instance->team_1_Color;
}

}  // namespace wr

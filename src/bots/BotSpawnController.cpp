#include "bots/BotSpawnController.h"

#include "bots/BotController.h"
#include "bots/BotPersonality.h"
#include "bots/BotRoster.h"
#include "match/GameManager.h"
#include "match/MatchServices.h"
#include "match/NameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"

namespace wr {
namespace {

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

std::vector<int> BotSpawnController::GetRandomIdBot() const {
  BotRoster::Mode mode;
  mode.isTeamGame = GameManager::Instance && GameManager::Instance->mapMechanism.isTeamGame;
  mode.isOnlyOneBot = MatchServices::Get().Debug().isOnlyOneBot;
  return BotRoster::DrawRows(BotRoster::BotCount(mode), MatchServices::Get().LeaderboardSize());
}

void BotSpawnController::InitBot() {
  const int matchDraw = Random::IntInclusive(0, 9);
  const std::vector<int> rows = GetRandomIdBot();
  const int botCount = static_cast<int>(rows.size());
  for (int slot = 0; slot < botCount; ++slot) {
    BotController* bot = SpawnSlot(slot, botCount, rows[static_cast<std::size_t>(slot)], matchDraw);
    if (bot && GameManager::Instance) GameManager::Instance->playerList.emplace_back(bot);
  }
}

BotController* BotSpawnController::SpawnSlot(int slot, int botCount, int row, int matchDraw) {
  GameObject* point = PointOr0(spawnPosition.spawnPos, slot);
  Transform* parent = point ? &point->transform() : &transform();
  GameObject* obj = Instantiate(botTemplate, parent->position(), parent->rotation(), parent);
  BotController* bot = obj ? obj->GetComponent<BotController>() : nullptr;
  if (!bot) return nullptr;
  MatchServices& services = MatchServices::Get();
  bot->playerInfo.Init(services.LeaderboardName(row), Random::IntExclusive(0, services.SkinCount()), row);
  if (GameManager::Instance && GameManager::Instance->mapMechanism.isTeamGame)
    SeatOnTeam(*bot, slot, botCount);
  BotPersonality p = BotPersonality::ForSlot(matchDraw, slot);
  bot->isSmartBot = p.isSmartBot;
  bot->isSillyBot = p.isSillyBot;
  bot->isSpecialBot = p.isSpecialBot;
  bot->Init(slot);
  return bot;
}

void BotSpawnController::SeatOnTeam(BotController& bot, int slot, int botCount) {
  BotRoster::TeamSeat seat = BotRoster::SeatForSlot(slot, botCount);
  bot.idTeam = seat.team;
  const auto& points = seat.team == 0 ? spawnPosition.team_1_pos : spawnPosition.team_2_pos;
  if (GameObject* p = PointOr0(points, seat.seat)) {
    bot.transform().SetParent(&p->transform(), false);
    bot.transform().SetLocalPosition(vec3::zero);
  }
  // Team 1 starts on the far side, facing the other way.
  if (seat.team == 1) bot.transform().SetRotation(bot.transform().rotation() * Euler(0, 180, 0));
  if (bot.nameManager)
    bot.nameManager->color =
        seat.team == 0 ? GameManager::Instance->team_0_Color : GameManager::Instance->team_1_Color;
}

}  // namespace wr

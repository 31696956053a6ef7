#include "data/Catalogues.h"
#include "platform/core/Scenes.h"

namespace wr {
namespace {
constexpr int kLeagueRows = 250;
constexpr int kDefaultMaps = 18;
constexpr int kClaimSlots = 5;
// Map 1 opens for free during the tutorial; the others open with a rewarded ad.
constexpr bool kMapOpenAtStart[kDefaultMaps] = {true, false, true, true};

std::vector<SkinState> StartingSkins() {
  std::vector<SkinState> states;
  for (const SkinInfo& skin : SkinCatalogue::Get()) states.push_back({skin.id, skin.id == 0});
  return states;
}

std::vector<PetState> StartingPets() {
  std::vector<PetState> states;
  const auto& pets = PetCatalogue::Get();
  for (std::size_t i = 0; i < pets.size(); ++i) states.push_back({static_cast<std::int32_t>(i), i == 0});
  return states;
}

// A map whose scene is not in this build yet shows as coming soon; the merge carries the
// flag into existing saves, so a map opens everywhere once its scene is built.
std::vector<Mapdata> StartingMaps() {
  std::vector<Mapdata> maps;
  for (int i = 0; i < kDefaultMaps; ++i)
    maps.push_back({i, kMapOpenAtStart[i], !SceneManager::HasScene(i + 1), false});
  return maps;
}

// Named rows until the league is seeded with fresh names and scores; the player's row last.
std::vector<Leaderboard> StartingLeague() {
  const auto& names = BotNameList::Get();
  std::vector<Leaderboard> rows;
  for (int i = 0; i < kLeagueRows - 1; ++i)
    rows.push_back({i, names.empty() ? "" : names[static_cast<std::size_t>(i) % names.size()], 0});
  rows.push_back({kLeagueRows - 1, "Player", 0});
  return rows;
}

DataBase BuildDefaultDatabase() {
  DataBase d;
  playerInfo& p = d.playerInfo;
  p.skinSellectedId = 0;
  p.petSellectedId = 0;
  p.goldTicket = 1;
  p.gem = 5;
  p.money = 200;
  p.skinStates = StartingSkins();
  p.settingDatabase = {true, true, true, false, 0, 0, false};
  p.mapData = StartingMaps();
  p.petStates = StartingPets();
  p.questDataInfo.skinWeekly = 4;
  p.questDataInfo.questWeeklyClaimed.assign(kClaimSlots, false);
  p.questDataInfo.questDailyClaimed.assign(kClaimSlots, false);
  d.leaderboard = StartingLeague();
  return d;
}
}  // namespace
WR_REGISTER_AUTHORED(DefaultDatabase, BuildDefaultDatabase);
}  // namespace wr

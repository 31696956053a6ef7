#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace wr {

// The save tree. Every field (but DataBase::unknownKeys) is saved, in declaration order, under
// its own name; a fresh record holds zeros, false and empty texts, like a record read from an
// empty JSON object.

struct SkinState {
  std::int32_t id = 0;
  bool isUnlock = false;
  bool operator==(const SkinState&) const = default;
};

struct PetState {
  std::int32_t id = 0;
  bool isUnlock = false;
  bool operator==(const PetState&) const = default;
};

// One map of the map-selection list; its position in the list is its position on screen.
struct Mapdata {
  std::int32_t mapId = 0;
  bool isUnlock = false;
  bool commingSoon = false;
  bool isHide = false;
  bool operator==(const Mapdata&) const = default;
};

struct SettingDatabase {
  bool isSoundMusic = false;
  bool isSoundEffect = false;
  bool isDisplayName = false;
  bool islowSetting = false;
  std::int32_t widthOriginal = 0;  // 0 until the first start records the screen
  std::int32_t heightOriginal = 0;
  bool isCheckFps = false;
  bool operator==(const SettingDatabase&) const = default;
};

struct QuestDataInfo {
  std::string timeInitWeekly;
  std::string timeInitDaily;
  std::int32_t questCurrentStar = 0;
  std::int32_t skinWeekly = 0;
  std::vector<bool> questWeeklyClaimed;
  std::vector<bool> questDailyClaimed;  // indexed by DailyQuestInfo::idQuest
  std::int32_t dailyNumberOfMatchesWon = 0;
  std::int32_t dailyNumberOfPunch = 0;
  std::int32_t dailyNumberOfMatches = 0;
  std::int32_t dailyNumberOfPvp = 0;
  bool operator==(const QuestDataInfo&) const = default;
};

// One row of the local league: computer rivals first, the player's own row last.
struct Leaderboard {
  std::int32_t playerId = 0;
  std::string namePlayer;
  std::int32_t score = 0;  // crowns
  bool operator==(const Leaderboard&) const = default;
};

// The player's saved progress (lower-case, as in the file; not the per-round PlayerInfo).
struct playerInfo {
  std::int32_t skinSellectedId = 0;
  std::int32_t petSellectedId = 0;  // 0 = no pet
  std::int32_t goldTicket = 0;
  std::int32_t gem = 0;
  std::int32_t money = 0;
  std::int32_t playPvpTime = 0;
  bool isFilterUnlockSkin = false;
  bool isFilterUnlockPet = false;
  std::int32_t stepPlay = 0;  // tutorial step, 0 to 13
  std::vector<SkinState> skinStates;
  SettingDatabase settingDatabase;
  std::vector<Mapdata> mapData;
  std::vector<PetState> petStates;
  QuestDataInfo questDataInfo;
  bool operator==(const playerInfo&) const = default;
};

struct DataBase {
  wr::playerInfo playerInfo;
  std::vector<Leaderboard> leaderboard;
  // Keys of the file that this build does not know (a newer build's), as JSON text, so they
  // are written back as they were. Empty when there are none.
  std::string unknownKeys;
  bool operator==(const DataBase&) const = default;
};

}  // namespace wr

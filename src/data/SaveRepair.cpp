/*
 * Brings a loaded save tree back into the ranges the game counts and indexes with, changing it in
 * place. RepairDatabase mends the player record first and the league second, and both append to
 * one list, so an empty list means nothing was changed. The helpers share a pattern: a good value
 * returns at once, a bad one is noted and replaced. HoldsNoProgress has to be asked before the
 * repair, because the repair fills the league and the answer would then be false.
 */
#include "data/SaveRepair.h"

#include <algorithm>
#include <cstdint>

namespace wr {
namespace {
constexpr std::size_t kLeagueSize = 250;
constexpr std::size_t kPlayerRow = kLeagueSize - 1;
// Row ids equal row positions, so the player, kept in the last of 250 rows, has id 249.
constexpr std::int32_t kPlayerRowId = static_cast<std::int32_t>(kPlayerRow);
constexpr std::int32_t kLastTutorialStep = 13;
constexpr std::size_t kClaimSlots = 5;

using Mends = std::vector<std::string>;

// With a count of 0 no id passes, not even 0.
bool IsIdOf(std::int32_t id, std::size_t count) { return id >= 0 && static_cast<std::size_t>(id) < count; }

bool IsOrderedLeague(const std::vector<Leaderboard>& rows) {
  if (rows.size() != kLeagueSize) return false;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].playerId != static_cast<std::int32_t>(i)) return false;
  return true;
}

// The row at `position` of the built-in league, for a row the save lacks.
Leaderboard DefaultRow(const DataBase& defaults, std::size_t position) {
  // The built-in league may be shorter than 250 rows; past its end a row is made with a score of
  // 0, and only position 249 gets a name.
  if (position < defaults.leaderboard.size()) return defaults.leaderboard[position];
  return {static_cast<std::int32_t>(position), position == kPlayerRow ? "Player" : "", 0};
}

// The player's row is the one with the player's id, else the last of a full league.
std::size_t FindPlayerRow(const std::vector<Leaderboard>& rows) {
  // The test compares before it decrements, so i runs from size - 1 down to 0 and an empty list
  // ends the loop at once. Where several rows carry the player's id, the last one wins.
  for (std::size_t i = rows.size(); i-- > 0;)
    if (rows[i].playerId == kPlayerRowId) return i;
  // Returning rows.size() means no row was found; RepairLeague tests for that before it indexes.
  return rows.size() == kLeagueSize ? rows.size() - 1 : rows.size();
}

// Keeps every rival row in its order and the player's row, filling the league up to 250 rows
// with built-in rows and numbering the rows by position.
void RepairLeague(std::vector<Leaderboard>& rows, const DataBase& defaults, Mends& mends) {
  if (!IsOrderedLeague(rows)) {
    mends.push_back("the league had " + std::to_string(rows.size()) + " rows, or rows out of place");
    std::size_t playerAt = FindPlayerRow(rows);
    // Copied out because the player's row is held back until all rivals are placed.
    Leaderboard player = playerAt < rows.size() ? rows[playerAt] : DefaultRow(defaults, kPlayerRow);
    std::vector<Leaderboard> league;
    league.reserve(kLeagueSize);
    // Stops at 249 rivals, so surplus rows at the end of an overlong list are dropped. Example:
    // three rows with ids 0, 249, 1 give playerAt = 1; the rows at 0 and 2 become rivals 0 and 1,
    // built-in rows fill 2 to 248, and the player lands at 249.
    for (std::size_t i = 0; i < rows.size() && league.size() < kPlayerRow; ++i)
      if (i != playerAt) league.push_back(rows[i]);
    while (league.size() < kPlayerRow) league.push_back(DefaultRow(defaults, league.size()));
    league.push_back(player);
    // Numbering comes last because the copied rows still carry their old ids. Afterwards
    // IsOrderedLeague holds, so a second repair leaves the order alone.
    for (std::size_t i = 0; i < league.size(); ++i) league[i].playerId = static_cast<std::int32_t>(i);
    rows = std::move(league);
  }
  // Scores are checked in a well-ordered league too, and one text covers however many rows were
  // below 0.
  bool negative = false;
  for (Leaderboard& row : rows)
    if (row.score < 0) {
      row.score = 0;
      negative = true;
    }
  if (negative) mends.push_back("league scores below 0");
}

void NotNegative(std::int32_t& value, const char* name, Mends& mends) {
  if (value >= 0) return;
  value = 0;
  mends.push_back(std::string(name) + " below 0");
}

void AnIdOf(std::int32_t& id, std::size_t count, std::int32_t fallback, const char* name, Mends& mends) {
  if (IsIdOf(id, count)) return;
  // The text is built before id is overwritten, so it names the bad value.
  mends.push_back(std::string(name) + " " + std::to_string(id) + " does not exist");
  // The fallback is checked against the same catalogue, since the defaults may name an entry it
  // does not hold; 0 is the last resort.
  id = IsIdOf(fallback, count) ? fallback : 0;
}

// Only ever lengthens: claims already stored keep their place and value, new slots start
// unclaimed, and a longer list is left as it is.
void AtLeastSlots(std::vector<bool>& claims, std::size_t slots, const char* name, Mends& mends) {
  if (claims.size() >= slots) return;
  mends.push_back(std::string(name) + " had " + std::to_string(claims.size()) + " slots");
  claims.resize(slots, false);
}

void RepairQuests(QuestDataInfo& q, const QuestDataInfo& defaults, const SaveBounds& bounds, Mends& mends) {
  NotNegative(q.questCurrentStar, "questCurrentStar", mends);
  NotNegative(q.dailyNumberOfMatchesWon, "dailyNumberOfMatchesWon", mends);
  NotNegative(q.dailyNumberOfPunch, "dailyNumberOfPunch", mends);
  NotNegative(q.dailyNumberOfMatches, "dailyNumberOfMatches", mends);
  NotNegative(q.dailyNumberOfPvp, "dailyNumberOfPvp", mends);
  AtLeastSlots(q.questWeeklyClaimed, kClaimSlots, "questWeeklyClaimed", mends);
  // One slot per daily quest but at least 5: a catalogue of 8 asks for 8 slots, one of 3 still
  // asks for 5.
  AtLeastSlots(q.questDailyClaimed, std::max(kClaimSlots, bounds.dailyQuests), "questDailyClaimed", mends);
  AnIdOf(q.skinWeekly, bounds.skins, defaults.skinWeekly, "skinWeekly", mends);
}

void RepairPlayer(playerInfo& p, const playerInfo& defaults, const SaveBounds& bounds, Mends& mends) {
  // A record equal to a freshly constructed one counts as missing. The checks below then run on
  // the copied defaults as well.
  if (p == playerInfo{}) {
    mends.push_back("no player record");
    p = defaults;
  }
  AnIdOf(p.skinSellectedId, bounds.skins, defaults.skinSellectedId, "skinSellectedId", mends);
  // The fallback is 0, "no pet", and not the pet of the default record.
  AnIdOf(p.petSellectedId, bounds.pets, 0, "petSellectedId", mends);
  if (p.stepPlay < 0 || p.stepPlay > kLastTutorialStep) {
    mends.push_back("stepPlay " + std::to_string(p.stepPlay) + " out of 0 to 13");
    // Moves to the nearer end: -2 becomes 0 and 20 becomes 13.
    p.stepPlay = std::clamp(p.stepPlay, 0, kLastTutorialStep);
  }
  NotNegative(p.money, "money", mends);
  NotNegative(p.gem, "gem", mends);
  NotNegative(p.goldTicket, "goldTicket", mends);
  NotNegative(p.playPvpTime, "playPvpTime", mends);
  NotNegative(p.settingDatabase.widthOriginal, "widthOriginal", mends);
  NotNegative(p.settingDatabase.heightOriginal, "heightOriginal", mends);
  RepairQuests(p.questDataInfo, defaults.questDataInfo, bounds, mends);
}
}  // namespace

bool HoldsNoProgress(const DataBase& saved) {
  return saved.playerInfo == playerInfo{} && saved.leaderboard.empty();
}

std::vector<std::string> RepairDatabase(DataBase& saved, const DataBase& defaults, const SaveBounds& bounds) {
  Mends mends;
  RepairPlayer(saved.playerInfo, defaults.playerInfo, bounds, mends);
  RepairLeague(saved.leaderboard, defaults, mends);
  return mends;
}

}  // namespace wr

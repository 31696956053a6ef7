#include "data/DataBaseJson.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace wr {
namespace {
using json = nlohmann::json;
using ordered = nlohmann::ordered_json;

// ---- writing: keys in the order of the save tree ----

ordered Write(const SkinState& s) { return {{"id", s.id}, {"isUnlock", s.isUnlock}}; }
ordered Write(const PetState& s) { return {{"id", s.id}, {"isUnlock", s.isUnlock}}; }
ordered Write(const Mapdata& m) {
  return {{"mapId", m.mapId}, {"isUnlock", m.isUnlock}, {"commingSoon", m.commingSoon}, {"isHide", m.isHide}};
}
ordered Write(const Leaderboard& l) {
  return {{"playerId", l.playerId}, {"namePlayer", l.namePlayer}, {"score", l.score}};
}
ordered Write(const SettingDatabase& s) {
  return {{"isSoundMusic", s.isSoundMusic},   {"isSoundEffect", s.isSoundEffect},
          {"isDisplayName", s.isDisplayName}, {"islowSetting", s.islowSetting},
          {"widthOriginal", s.widthOriginal}, {"heightOriginal", s.heightOriginal},
          {"isCheckFps", s.isCheckFps}};
}

template <class T>
ordered WriteList(const std::vector<T>& list) {
  ordered out = ordered::array();
  for (const T& item : list) out.push_back(Write(item));
  return out;
}

ordered WriteFlags(const std::vector<bool>& flags) {
  ordered out = ordered::array();
  for (bool f : flags) out.push_back(f);
  return out;
}

ordered Write(const QuestDataInfo& q) {
  return {{"timeInitWeekly", q.timeInitWeekly},
          {"timeInitDaily", q.timeInitDaily},
          {"questCurrentStar", q.questCurrentStar},
          {"skinWeekly", q.skinWeekly},
          {"questWeeklyClaimed", WriteFlags(q.questWeeklyClaimed)},
          {"questDailyClaimed", WriteFlags(q.questDailyClaimed)},
          {"dailyNumberOfMatchesWon", q.dailyNumberOfMatchesWon},
          {"dailyNumberOfPunch", q.dailyNumberOfPunch},
          {"dailyNumberOfMatches", q.dailyNumberOfMatches},
          {"dailyNumberOfPvp", q.dailyNumberOfPvp}};
}

ordered Write(const playerInfo& p) {
  return {{"skinSellectedId", p.skinSellectedId},
          {"petSellectedId", p.petSellectedId},
          {"goldTicket", p.goldTicket},
          {"gem", p.gem},
          {"money", p.money},
          {"playPvpTime", p.playPvpTime},
          {"isFilterUnlockSkin", p.isFilterUnlockSkin},
          {"isFilterUnlockPet", p.isFilterUnlockPet},
          {"stepPlay", p.stepPlay},
          {"skinStates", WriteList(p.skinStates)},
          {"settingDatabase", Write(p.settingDatabase)},
          {"mapData", WriteList(p.mapData)},
          {"petStates", WriteList(p.petStates)},
          {"questDataInfo", Write(p.questDataInfo)}};
}

// ---- reading: tolerant of order, unknown and missing keys; strict about types ----

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Read(const json& j, std::int32_t& out) {
  if (!j.is_number_integer()) throw FormatError("expected a whole number");
  if (j.is_number_unsigned()) {
    auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      throw FormatError("number out of range");
    out = static_cast<std::int32_t>(v);
    return;
  }
  auto v = j.get<std::int64_t>();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    throw FormatError("number out of range");
  out = static_cast<std::int32_t>(v);
}

void Read(const json& j, bool& out) {
  if (!j.is_boolean()) throw FormatError("expected true or false");
  out = j.get<bool>();
}

void Read(const json& j, std::string& out) {
  if (!j.is_string()) throw FormatError("expected a text");
  out = j.get<std::string>();
}

void RequireObject(const json& j) {
  if (!j.is_object()) throw FormatError("expected an object");
}

// Every reader is declared before Field, which calls them from a template.
void Read(const json& j, SkinState& s);
void Read(const json& j, PetState& s);
void Read(const json& j, Mapdata& m);
void Read(const json& j, Leaderboard& l);
void Read(const json& j, SettingDatabase& s);
void Read(const json& j, QuestDataInfo& q);
void Read(const json& j, playerInfo& p);
template <class T>
void Read(const json& j, std::vector<T>& out);

// A missing or null key keeps the zero value; a present one must have the right type.
template <class T>
void Field(const json& object, const char* key, T& out) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return;
  try {
    Read(*it, out);
  } catch (const FormatError& e) {
    throw FormatError(std::string(key) + ": " + e.what());
  }
}

void Read(const json& j, SkinState& s) {
  RequireObject(j);
  Field(j, "id", s.id);
  Field(j, "isUnlock", s.isUnlock);
}

void Read(const json& j, PetState& s) {
  RequireObject(j);
  Field(j, "id", s.id);
  Field(j, "isUnlock", s.isUnlock);
}

void Read(const json& j, Mapdata& m) {
  RequireObject(j);
  Field(j, "mapId", m.mapId);
  Field(j, "isUnlock", m.isUnlock);
  Field(j, "commingSoon", m.commingSoon);
  Field(j, "isHide", m.isHide);
}

void Read(const json& j, Leaderboard& l) {
  RequireObject(j);
  Field(j, "playerId", l.playerId);
  Field(j, "namePlayer", l.namePlayer);
  Field(j, "score", l.score);
}

void Read(const json& j, SettingDatabase& s) {
  RequireObject(j);
  Field(j, "isSoundMusic", s.isSoundMusic);
  Field(j, "isSoundEffect", s.isSoundEffect);
  Field(j, "isDisplayName", s.isDisplayName);
  Field(j, "islowSetting", s.islowSetting);
  Field(j, "widthOriginal", s.widthOriginal);
  Field(j, "heightOriginal", s.heightOriginal);
  Field(j, "isCheckFps", s.isCheckFps);
}

void Read(const json& j, QuestDataInfo& q) {
  RequireObject(j);
  Field(j, "timeInitWeekly", q.timeInitWeekly);
  Field(j, "timeInitDaily", q.timeInitDaily);
  Field(j, "questCurrentStar", q.questCurrentStar);
  Field(j, "skinWeekly", q.skinWeekly);
  Field(j, "questWeeklyClaimed", q.questWeeklyClaimed);
  Field(j, "questDailyClaimed", q.questDailyClaimed);
  Field(j, "dailyNumberOfMatchesWon", q.dailyNumberOfMatchesWon);
  Field(j, "dailyNumberOfPunch", q.dailyNumberOfPunch);
  Field(j, "dailyNumberOfMatches", q.dailyNumberOfMatches);
  Field(j, "dailyNumberOfPvp", q.dailyNumberOfPvp);
}

void Read(const json& j, playerInfo& p) {
  RequireObject(j);
  Field(j, "skinSellectedId", p.skinSellectedId);
  Field(j, "petSellectedId", p.petSellectedId);
  Field(j, "goldTicket", p.goldTicket);
  Field(j, "gem", p.gem);
  Field(j, "money", p.money);
  Field(j, "playPvpTime", p.playPvpTime);
  Field(j, "isFilterUnlockSkin", p.isFilterUnlockSkin);
  Field(j, "isFilterUnlockPet", p.isFilterUnlockPet);
  Field(j, "stepPlay", p.stepPlay);
  Field(j, "skinStates", p.skinStates);
  Field(j, "settingDatabase", p.settingDatabase);
  Field(j, "mapData", p.mapData);
  Field(j, "petStates", p.petStates);
  Field(j, "questDataInfo", p.questDataInfo);
}

void Read(const json& j, DataBase& d) {
  RequireObject(j);
  Field(j, "playerInfo", d.playerInfo);
  Field(j, "leaderboard", d.leaderboard);
}

// A null entry of a list is read as a zero entry, as a null key is.
template <class T>
void Read(const json& j, std::vector<T>& out) {
  if (!j.is_array()) throw FormatError("expected an array");
  out.clear();
  out.reserve(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    T item{};
    try {
      if (!j[i].is_null()) Read(j[i], item);
    } catch (const FormatError& e) {
      throw FormatError("[" + std::to_string(i) + "]: " + e.what());
    }
    out.push_back(item);
  }
}
}  // namespace

std::string WriteDatabaseJson(const DataBase& database) {
  ordered root = {{"playerInfo", Write(database.playerInfo)},
                  {"leaderboard", WriteList(database.leaderboard)}};
  // Names typed by the player may hold broken UTF-8; replace it rather than fail the save.
  return root.dump(-1, ' ', false, json::error_handler_t::replace);
}

DatabaseReadResult ReadDatabaseJson(std::string_view text) {
  DatabaseReadResult result;
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    result.error = e.what();
    return result;
  }
  if (root.is_null()) return result;
  try {
    DataBase database;
    Read(root, database);
    result.database = std::move(database);
  } catch (const FormatError& e) {
    result.error = std::string("not a save: ") + e.what();
  }
  return result;
}

}  // namespace wr

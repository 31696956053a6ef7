/*
 * Turns the save tree into compact JSON text and back while keeping keys it has no field for.
 * Writing builds an ordered JSON tree from the records, then lays the kept unknown keys over it
 * before dumping. Reading parses under a depth limit, fills a zeroed tree field by field, then
 * writes that tree out again and compares it with the parsed one; what the rewritten tree lacks
 * goes to unknownKeys. Both directions must therefore name the same keys: one that is only written
 * would be lost on reading, and one that is only read would also be kept as unknown.
 */
#include "data/DataBaseJson.h"

#include <algorithm>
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
// The nested braces become a JSON object because each element is a pair starting with a string,
// and ordered_json keeps the pairs in the order given here.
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

// The Write overloads for list entries must be declared above this template. They sit in the
// unnamed namespace, where argument-dependent lookup for the wr types does not search.
template <class T>
ordered WriteList(const std::vector<T>& list) {
  // A default ordered value is null, so without this an empty list would be written as null
  // instead of [].
  ordered out = ordered::array();
  for (const T& item : list) out.push_back(Write(item));
  return out;
}

// Flags are written as bare booleans, so a flag's place in the array is all that ties it to its
// quest.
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

// ---- reading: tolerant of order, unknown and missing keys, wrong types and ranges ----

// No save nests deeper than a few levels; a newer build's extra keys get room to spare. The
// limit keeps the recursive copy and write of unknown keys far from the stack's end.
constexpr int kDeepestSave = 64;

// Thrown out of the parser callback to abandon the parse. Being a std::exception, it reaches the
// same handler in ReadDatabaseJson as a syntax error.
struct TooDeep : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the tree field by field; what cannot be taken as it stands is noted with its place.
class SaveTreeReader {
 public:
  std::vector<std::string> problems;

  // The unsigned test comes first because is_number_integer is also true for unsigned values, and
  // the parser stores numbers without a minus sign as unsigned.
  void Read(const ordered& j, std::int32_t& out) {
    if (j.is_number_unsigned()) {
      std::uint64_t v = j.get<std::uint64_t>();
      // A value above the 64-bit signed range would turn negative in a plain cast, so anything
      // over the limit is first cut to limit + 1, which Clamped still notes. 3000000000 becomes
      // 2147483648 here and ends as 2147483647.
      out = Clamped(v > static_cast<std::uint64_t>(kInt32Max) ? kInt32Max + 1 : static_cast<std::int64_t>(v));
    } else if (j.is_number_integer()) {
      out = Clamped(j.get<std::int64_t>());
    } else if (j.is_number_float()) {
      Note("not a whole number");
      // The clamp must precede the cast, since converting an out-of-range double is undefined. The
      // cast drops the fraction: 2.9 gives 2, and 5.0 gives 5 but is noted all the same.
      out = static_cast<std::int32_t>(std::clamp(j.get<double>(), double(kInt32Min), double(kInt32Max)));
    } else {
      Note("expected a whole number");
    }
  }
  void Read(const ordered& j, bool& out) {
    if (j.is_boolean())
      out = j.get<bool>();
    else
      Note("expected true or false");
  }
  void Read(const ordered& j, std::string& out) {
    if (j.is_string())
      out = j.get<std::string>();
    else
      Note("expected a text");
  }

  void Read(const ordered& j, SkinState& s) {
    if (!IsObject(j)) return;
    Field(j, "id", s.id);
    Field(j, "isUnlock", s.isUnlock);
  }
  void Read(const ordered& j, PetState& s) {
    if (!IsObject(j)) return;
    Field(j, "id", s.id);
    Field(j, "isUnlock", s.isUnlock);
  }
  void Read(const ordered& j, Mapdata& m) {
    if (!IsObject(j)) return;
    Field(j, "mapId", m.mapId);
    Field(j, "isUnlock", m.isUnlock);
    Field(j, "commingSoon", m.commingSoon);
    Field(j, "isHide", m.isHide);
  }
  void Read(const ordered& j, Leaderboard& l) {
    if (!IsObject(j)) return;
    Field(j, "playerId", l.playerId);
    Field(j, "namePlayer", l.namePlayer);
    Field(j, "score", l.score);
  }
  void Read(const ordered& j, SettingDatabase& s) {
    if (!IsObject(j)) return;
    Field(j, "isSoundMusic", s.isSoundMusic);
    Field(j, "isSoundEffect", s.isSoundEffect);
    Field(j, "isDisplayName", s.isDisplayName);
    Field(j, "islowSetting", s.islowSetting);
    Field(j, "widthOriginal", s.widthOriginal);
    Field(j, "heightOriginal", s.heightOriginal);
    Field(j, "isCheckFps", s.isCheckFps);
  }
  void Read(const ordered& j, QuestDataInfo& q) {
    if (!IsObject(j)) return;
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
  void Read(const ordered& j, playerInfo& p) {
    if (!IsObject(j)) return;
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
  // Needs no object check of its own: ReadDatabaseJson has already turned away a root that is not
  // an object.
  void Read(const ordered& j, DataBase& d) {
    Field(j, "playerInfo", d.playerInfo);
    Field(j, "leaderboard", d.leaderboard);
  }

  // A null entry of a list is read as a zero entry, as a null key is.
  template <class T>
  void Read(const ordered& j, std::vector<T>& out) {
    if (!j.is_array()) {
      Note("expected an array");
      return;
    }
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      T item{};
      // The entry is appended even when it is null or unusable, so later entries keep their index.
      // Quest flags and UnknownPart both rely on list positions.
      if (!j[i].is_null()) At("[" + std::to_string(i) + "]", [&] { Read(j[i], item); });
      out.push_back(std::move(item));
    }
  }

 private:
  // Held in 64 bits so that kInt32Max + 1 in the integer Read does not overflow.
  static constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
  static constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();

  // A missing or null key keeps the zero value.
  template <class T>
  void Field(const ordered& object, const char* key, T& out) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    // The dot is left out at the top level, so nested steps build places such as "playerInfo",
    // then "playerInfo.skinStates", "playerInfo.skinStates[2]" and "playerInfo.skinStates[2].id".
    At((place_.empty() ? "" : ".") + std::string(key), [&] { Read(*it, out); });
  }

  // Runs the step with the place extended, then cuts it back to its former length, so calls can
  // nest and siblings start from the same prefix.
  template <class Step>
  void At(const std::string& where, Step step) {
    std::size_t length = place_.size();
    place_ += where;
    step();
    place_.resize(length);
  }

  std::int32_t Clamped(std::int64_t v) {
    if (v > kInt32Max) Note("above the 32-bit limit");
    if (v < kInt32Min) Note("below the 32-bit limit");
    return static_cast<std::int32_t>(std::clamp(v, kInt32Min, kInt32Max));
  }

  bool IsObject(const ordered& j) {
    if (j.is_object()) return true;
    Note("expected an object");
    return false;
  }

  void Note(const std::string& what) { problems.push_back(place_ + ": " + what); }

  std::string place_;
};

// ---- keys this build does not know ----

// What `saved` holds beyond `known` (the same tree as this build writes it): whole unknown
// keys, and inside records and lists the unknown part of each, by position. List entries
// keep their "id" as read, so the unknown part goes back only to the entry it came from.
ordered UnknownPart(const ordered& saved, const ordered& known) {
  // A null result means nothing is unknown here. {"gem": 5, "x": 1} against {"gem": 5} gives {"x":
  // 1}: gem recurses into two plain numbers, yields null and is left out.
  if (saved.is_object() && known.is_object()) {
    ordered rest = ordered::object();
    for (const auto& [key, value] : saved.items()) {
      auto it = known.find(key);
      if (it == known.end()) {
        // An unknown key is kept whole, even when its value is null.
        rest[key] = value;
      } else if (ordered part = UnknownPart(value, *it); !part.is_null()) {
        rest[key] = std::move(part);
      }
    }
    return rest.empty() ? ordered() : rest;
  }
  if (saved.is_array() && known.is_array()) {
    ordered parts = ordered::array();
    for (std::size_t i = 0; i < saved.size() && i < known.size(); ++i) {
      ordered part = UnknownPart(saved[i], known[i]);
      // The id comes from the known side because that is the value a later write produces. A saved
      // id that was clamped on reading would not match itself otherwise.
      if (!part.is_null() && known[i].contains("id")) part["id"] = known[i]["id"];
      // Null parts stay as placeholders to hold positions: if only the third entry has an extra
      // key, the result is [null, null, {...}]. Nulls at the end carry nothing and are trimmed.
      parts.push_back(std::move(part));
    }
    while (!parts.empty() && parts.back().is_null()) parts.erase(parts.size() - 1);
    return parts.empty() ? ordered() : parts;
  }
  // Plain values and mismatched kinds end here, so a known key saved with the wrong type is not
  // preserved as unknown.
  return ordered();
}

// Puts the unknown part back into the tree being written; known keys are never replaced.
void AddUnknownPart(ordered& out, const ordered& part) {
  if (out.is_object() && part.is_object()) {
    for (const auto& [key, value] : part.items()) {
      // When both sides hold plain values the recursion matches neither branch and changes
      // nothing. That is how the "id" carried in a part leaves the written one alone.
      if (auto it = out.find(key); it != out.end())
        AddUnknownPart(*it, value);
      else
        out[key] = value;
    }
  } else if (out.is_array() && part.is_array()) {
    for (std::size_t i = 0; i < out.size() && i < part.size(); ++i) {
      // Entries without an "id" on both sides, such as maps and league rows, are matched by
      // position alone. Where both have one, a different id at this position means the list has
      // changed since the read, and the part is skipped.
      bool sameEntry = !(part[i].contains("id") && out[i].contains("id")) || part[i]["id"] == out[i]["id"];
      if (sameEntry) AddUnknownPart(out[i], part[i]);
    }
  }
}

// Leaves out unknownKeys, which lets ReadDatabaseJson use the result as the picture of what this
// build knows.
ordered Write(const DataBase& database) {
  return {{"playerInfo", Write(database.playerInfo)}, {"leaderboard", WriteList(database.leaderboard)}};
}

ordered ParseNoDeeperThan(std::string_view text, int depth) {
  return ordered::parse(text, [depth](int level, ordered::parse_event_t, ordered&) {
    // Throwing stops the parse at once; returning true keeps the element in the result.
    if (level > depth) throw TooDeep("nested deeper than " + std::to_string(depth) + " levels");
    return true;
  });
}
}  // namespace

std::string WriteDatabaseJson(const DataBase& database) {
  ordered root = Write(database);
  // Parsing with exceptions off turns bad text into a discarded value, which is neither object nor
  // array. AddUnknownPart then adds nothing and the save is still written.
  if (!database.unknownKeys.empty())
    AddUnknownPart(root, ordered::parse(database.unknownKeys, nullptr, false));
  // Names typed by the player may hold broken UTF-8; replace it rather than fail the save.
  return root.dump(-1, ' ', false, json::error_handler_t::replace);
}

DatabaseReadResult ReadDatabaseJson(std::string_view text) {
  DatabaseReadResult result;
  ordered root;
  try {
    root = ParseNoDeeperThan(text, kDeepestSave);
  } catch (const std::exception& e) {
    result.error = e.what();
    return result;
  }
  // Leaves both database and error empty, so a caller has to test the database as well as the
  // error.
  if (root.is_null()) return result;
  if (!root.is_object()) {
    result.error = "not a save: expected an object";
    return result;
  }
  SaveTreeReader reader;
  DataBase database;
  reader.Read(root, database);
  // Compares against the tree just read, before anything repairs or merges it, so list positions
  // still line up with the text.
  if (ordered unknown = UnknownPart(root, Write(database)); !unknown.is_null())
    database.unknownKeys = unknown.dump(-1, ' ', false, json::error_handler_t::replace);
  result.database = std::move(database);
  result.problems = std::move(reader.problems);
  return result;
}

}  // namespace wr

/*
 * Loads the save file into the live tree reached through skinData, and writes that tree back. A
 * load parses the text, checks it for progress, repairs it, merges it with the lists in memory,
 * installs it and then calls initGame; the paths without a usable tree call initDataLeaderboard
 * instead. An existing file that is unusable or needs mending is kept aside before anything is
 * written over it. newDatabase and isMended_ carry the outcome of the read into CheckDatabase.
 */
#include "data/JsonConverter.h"

#include "data/Catalogues.h"
#include "data/DataBaseJson.h"
#include "data/SaveRepair.h"
#include "data/SkinData.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace wr {
namespace {
// The first few problems name what was wrong; the rest are only counted.
constexpr std::size_t kProblemsNamed = 4;

// Filled by position: skins, pets, daily quests. Get() builds a catalogue on first use, so this
// may run the builders.
SaveBounds CatalogueBounds() {
  return {SkinCatalogue::Get().size(), PetCatalogue::Get().size(), DailyQuestCatalogue::Get().size()};
}

// Compares ids in order and ignores unlocks, so the same skins in another order count as different
// and get merged.
bool SameIds(const std::vector<SkinState>& a, const std::vector<SkinState>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].id != b[i].id) return false;
  return true;
}

// The in-memory list in its order, with the saved unlock of every id the save knows.
void MergeSkins(std::vector<SkinState>& saved, const std::vector<SkinState>& inMemory) {
  // In-memory ids 1, 2, 3 over saved ids 1, 2 give three entries: 1 and 2 with their saved
  // unlocks, 3 with the in-memory one. A saved id that memory lacks is dropped.
  if (SameIds(saved, inMemory)) return;
  std::vector<SkinState> merged = inMemory;
  for (SkinState& entry : merged)
    for (const SkinState& old : saved)
      if (old.id == entry.id) {
        entry.isUnlock = old.isUnlock;
        // The first saved entry wins when an id appears twice.
        break;
      }
  saved = std::move(merged);
}

// New maps are appended; which maps are shown and how follows the content, unlocks the save.
void MergeMaps(std::vector<Mapdata>& saved, const std::vector<Mapdata>& inMemory) {
  // Must run first: it makes saved at least as long as inMemory, which keeps saved[i] below in
  // range. Maps pair up by position, not by mapId, and extra saved maps stay as they are.
  for (std::size_t i = saved.size(); i < inMemory.size(); ++i) saved.push_back(inMemory[i]);
  for (std::size_t i = 0; i < inMemory.size(); ++i) {
    saved[i].commingSoon = inMemory[i].commingSoon;
    saved[i].isHide = inMemory[i].isHide;
  }
}
}  // namespace

std::string JsonConverter::DatabasePath() { return Storage::PathOf(kFileName); }

// Only skins and maps are merged; pets, quests, league rows and unknownKeys stay as read.
void JsonConverter::MergeInto(DataBase& saved, const DataBase& inMemory) {
  MergeSkins(saved.playerInfo.skinStates, inMemory.playerInfo.skinStates);
  MergeMaps(saved.playerInfo.mapData, inMemory.playerInfo.mapData);
}

void JsonConverter::OnWriteJsonDatabase() {
  std::string path = DatabasePath();
  if (!skinData) {
    Log::Error("no save tree to write to " + path);
    return;
  }
  std::string error = Storage::WriteFileAtomic(path, WriteDatabaseJson(skinData->database));
  if (!error.empty()) {
    Log::Error("could not write the save to " + path + ": " + error);
    return;
  }
  Log::Info(path);
}

void JsonConverter::StartFresh(const std::string& path, const std::string& why, bool isError) {
  // The old file has to move before initDataLeaderboard runs, because that writes a new save to
  // the same path. A failed move is only reported, and the fresh start goes ahead.
  Storage::Kept kept = Storage::MoveAside(path, path + kBackupSuffix);
  std::string line =
      "the save " + path + " " + why + "; " +
      (kept.error.empty() ? "kept it as " + kept.path : "could not keep it (" + kept.error + ")") +
      " and started fresh";
  if (isError)
    Log::Error(line);
  else
    Log::Warning(line);
  if (initDataLeaderboard) initDataLeaderboard();
}

void JsonConverter::KeepAndMend(const std::string& path, const std::string& text,
                                std::vector<std::string> problems) {
  // Copies the text already in memory and leaves the file in place until CheckDatabase writes the
  // mended tree over it. The mending itself was done by the caller.
  Storage::Kept kept = Storage::KeepCopy(path + kBackupSuffix, text);
  std::string line = "repaired the save " + path + " (" + std::to_string(problems.size()) + " problems: ";
  // With six problems the line gives the count, names the first four and closes with "; ...)".
  for (std::size_t i = 0; i < problems.size() && i < kProblemsNamed; ++i)
    line += (i ? "; " : "") + problems[i];
  line += problems.size() > kProblemsNamed ? "; ...)" : ")";
  line += kept.error.empty() ? "; kept the original as " + kept.path
                             : "; could not keep the original (" + kept.error + ")";
  Log::Warning(line);
  isMended_ = true;
}

Routine JsonConverter::OnReadJsonDatabase() {
  std::string path = DatabasePath();
  // Nothing at the path means a first start, so there is nothing to set aside.
  if (!Storage::IsTaken(path)) {
    Log::Info("Createleaderboard");
    if (initDataLeaderboard) initDataLeaderboard();
    co_return;
  }
  std::optional<std::string> text = Storage::Exists(path) ? Storage::ReadFile(path) : std::nullopt;
  if (!text) {
    StartFresh(path, "is not a readable file", true);
    co_return;
  }
  DatabaseReadResult read = ReadDatabaseJson(*text);
  if (!read.error.empty()) {
    StartFresh(path, "is unreadable (" + read.error + ")", true);
    co_return;
  }
  // Judged on the tree as read, before the repair touches it. A JSON null also lands here, having
  // neither a database nor an error.
  if (!read.database || HoldsNoProgress(*read.database)) {
    StartFresh(path, "holds no progress", false);
    co_return;
  }
  std::vector<std::string> problems = std::move(read.problems);
  // Mends join the reader's own problems, so either kind alone is enough to keep a copy and
  // rewrite the file.
  for (std::string& mend : RepairDatabase(*read.database, DefaultDatabase::Get(), CatalogueBounds()))
    problems.push_back(std::move(mend));
  // Clears a flag left by an earlier read whose CheckDatabase returned before installing.
  isMended_ = false;
  if (!problems.empty()) KeepAndMend(path, *text, std::move(problems));
  newDatabase = std::move(read.database);
  co_await CheckDatabase();
}

Routine JsonConverter::CheckDatabase() {
  // A missing initGame is only logged; the tree is still merged and installed.
  if (!initGame) Log::Error("StageManager null");
  if (!newDatabase) Log::Error("NewDatabase null");
  if (!skinData || !newDatabase) co_return;
  // The merge needs the live tree's lists, which the next assignment overwrites.
  MergeInto(*newDatabase, skinData->database);
  // Installed before the write because OnWriteJsonDatabase takes its content from the live tree.
  skinData->database = *newDatabase;
  // A mended tree is written at once, so the next start reads it as it stands.
  if (isMended_) OnWriteJsonDatabase();
  isMended_ = false;
  co_await EndOfFrame();
  if (initGame) initGame();
}

// Removes only the file. The tree in memory remains, so a later write creates the save again.
void JsonConverter::OnDeleteJsonDatabase() {
  std::string path = DatabasePath();
  if (Storage::Remove(path)) Log::Info("deleted " + path);
}

}  // namespace wr

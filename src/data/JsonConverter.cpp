#include "data/JsonConverter.h"

#include "data/DataBaseJson.h"
#include "data/SkinData.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace wr {
namespace {

bool SameIds(const std::vector<SkinState>& a, const std::vector<SkinState>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].id != b[i].id) return false;
  return true;
}

// The in-memory list in its order, with the saved unlock of every id the save knows.
void MergeSkins(std::vector<SkinState>& saved, const std::vector<SkinState>& inMemory) {
  if (SameIds(saved, inMemory)) return;
  std::vector<SkinState> merged = inMemory;
  for (SkinState& entry : merged)
    for (const SkinState& old : saved)
      if (old.id == entry.id) {
        entry.isUnlock = old.isUnlock;
        break;
      }
  saved = std::move(merged);
}

// New maps are appended; which maps are shown and how follows the content, unlocks the save.
void MergeMaps(std::vector<Mapdata>& saved, const std::vector<Mapdata>& inMemory) {
  for (std::size_t i = saved.size(); i < inMemory.size(); ++i) saved.push_back(inMemory[i]);
  for (std::size_t i = 0; i < inMemory.size(); ++i) {
    saved[i].commingSoon = inMemory[i].commingSoon;
    saved[i].isHide = inMemory[i].isHide;
  }
}
}  // namespace

std::string JsonConverter::DatabasePath() { return Storage::PathOf(kFileName); }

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

void JsonConverter::KeepUnreadable(const std::string& path) {
  std::string backup = path + kBackupSuffix;
  std::string error = Storage::Move(path, backup);
  if (error.empty())
    Log::Info("kept the unreadable save as " + backup);
  else
    Log::Warning("could not keep the unreadable save as " + backup + ": " + error);
}

Routine JsonConverter::OnReadJsonDatabase() {
  std::string path = DatabasePath();
  if (!Storage::Exists(path)) {
    Log::Info("Createleaderboard");
    if (initDataLeaderboard) initDataLeaderboard();
    co_return;
  }
  std::optional<std::string> text = Storage::ReadFile(path);
  DatabaseReadResult read = text ? ReadDatabaseJson(*text) : DatabaseReadResult{{}, "cannot read " + path};
  if (!read.error.empty()) Log::Error("the save " + path + " is unreadable: " + read.error);
  if (!read.database) {
    KeepUnreadable(path);
    if (initDataLeaderboard) initDataLeaderboard();
    co_return;
  }
  newDatabase = std::move(read.database);
  co_await CheckDatabase();
}

Routine JsonConverter::CheckDatabase() {
  if (!initGame) Log::Error("StageManager null");
  if (!newDatabase) Log::Error("NewDatabase null");
  if (!skinData || !newDatabase) co_return;
  MergeInto(*newDatabase, skinData->database);
  skinData->database = *newDatabase;
  co_await EndOfFrame();
  if (initGame) initGame();
}

void JsonConverter::OnDeleteJsonDatabase() {
  std::string path = DatabasePath();
  if (Storage::Remove(path)) Log::Info("deleted " + path);
}

}  // namespace wr

#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/DataBase.h"
#include "platform/core/Component.h"

namespace wr {

class SkinData;

// Moves the save tree between memory and "database.txt" in the data directory.
class JsonConverter : public Component {
 public:
  static constexpr const char* kFileName = "database.txt";
  static constexpr const char* kBackupSuffix = ".bad";

  std::optional<DataBase> newDatabase;  // the tree read from the file; empty until a read succeeds

  // Wiring, set by the front-end object that owns this component.
  Ref<SkinData> skinData;
  std::function<void()>
      initDataLeaderboard;         // seeds the league on the live tree, writes, starts the front end
  std::function<void()> initGame;  // builds the home screen from the live tree

  // Writes the live tree over the file in one atomic step. On failure the error is logged,
  // the file keeps its last good content and the tree in memory stays as it is.
  void OnWriteJsonDatabase();
  // Reads the file: installs it (through CheckDatabase) or, with no usable file, seeds the
  // league. A file that cannot be used as it stands is kept first, beside the save as
  // "database.txt.bad" (or ".bad.2", ".bad.3"... when that is taken): an unreadable one or one
  // with nothing of a player's is set aside and the game starts fresh; one that needed mending
  // is copied there, and the mended tree is installed and written. One line tells which.
  Routine OnReadJsonDatabase();
  // Brings the read tree up to date with the lists in memory, installs it, then starts the
  // front end at the end of the frame. Writes only a tree that the read had to mend.
  Routine CheckDatabase();
  // Deletes the save file if there is one (a diagnostic control).
  void OnDeleteJsonDatabase();

  static std::string DatabasePath();
  // The merge of CheckDatabase: new skins and maps of `inMemory` reach `saved`.
  static void MergeInto(DataBase& saved, const DataBase& inMemory);

 private:
  // Sets the file aside and seeds the league, saying why in one line.
  void StartFresh(const std::string& path, const std::string& why, bool isError);
  // Keeps the file's bytes, mends the read tree and says what was mended in one line.
  void KeepAndMend(const std::string& path, const std::string& text, std::vector<std::string> problems);

  bool isMended_ = false;  // the tree in newDatabase differs from the file and must be written
};

}  // namespace wr

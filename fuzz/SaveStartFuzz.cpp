// Arbitrary bytes as the save file the home scene finds: it reads it (mending it or setting it
// aside), builds the home screen on it, and a round is played on what it holds. A tree that
// parses but breaks the game shows here as a crash or a sanitizer report; the file the game
// leaves behind must read as a whole save. One engine serves every input, as one session
// returns home many times (building the fonts anew for each input would cost seconds).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/Catalogues.h"
#include "data/DataBaseJson.h"
#include "data/SaveRepair.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/render/NullRenderer.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Storage.h"

namespace {
namespace fs = std::filesystem;

constexpr int kHomeFrames = 2 * 60 + 5;  // the longest first loading bar, then the home screen
constexpr int kRoundFrames = 20;

const fs::path& FreshDataDir() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "wr_save_start_fuzz.XXXXXX").string();
    return fs::path(::mkdtemp(pattern.data()));
  }();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
  return dir;
}

wr::Engine& SessionEngine() {
  // Never destroyed: the engine outlives the statics its objects use at exit.
  static wr::Engine* const engine = [] {
    wr::Log::SetQuiet(true);
    wr::EngineConfig config;
    config.headless = true;
    config.seeded = true;
    config.seed = 1;
    auto* made = new wr::Engine(config);
    wr::InstallNullRenderer(*made);
    return made;
  }();
  return *engine;
}

bool IsWholeSave(const std::string& path) {
  auto text = wr::Storage::ReadFile(path);
  if (!text) return false;
  wr::DatabaseReadResult read = wr::ReadDatabaseJson(*text);
  wr::SaveBounds bounds{wr::SkinCatalogue::Get().size(), wr::PetCatalogue::Get().size(),
                        wr::DailyQuestCatalogue::Get().size()};
  return read.database && read.problems.empty() &&
         wr::RepairDatabase(*read.database, wr::DefaultDatabase::Get(), bounds).empty();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& dir = FreshDataDir();
  wr::Storage::SetDataDir(dir.string());
  wr::Prefs::Reload();
  std::string save = wr::Storage::PathOf("database.txt");
  if (!wr::Storage::WriteFileAtomic(save, std::string(reinterpret_cast<const char*>(data), size)).empty())
    std::abort();
  wr::Engine& engine = SessionEngine();
  wr::SceneManager::LoadSceneNow(0);
  engine.StepFrames(kHomeFrames);
  wr::SceneManager::LoadSceneNow(1);
  engine.StepFrames(kRoundFrames);
  if (!IsWholeSave(save)) std::abort();
  return 0;
}

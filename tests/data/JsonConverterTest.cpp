/*
 * Drives JsonConverter through reading, merging and deleting a save on a real file in a temporary
 * directory. The fixture joins a SkinData and the store, and replaces the store's two callbacks
 * with counters: seeded counts fresh starts, and started counts arrivals at the front end by
 * either path. A read is a coroutine that installs the tree first and calls its callback at the
 * end of the frame, so frames have to run before the counters are checked.
 */
#include <filesystem>

#include "data/Catalogues.h"
#include "data/DataBaseJson.h"
#include "data/JsonConverter.h"
#include "data/SkinData.h"
#include "data/TempDataDir.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// The save store with counting stand-ins for the league seeding and the front end.
class JsonConverterTest : public test::EngineTest {
 protected:
  // The engine is set up before the object and its components are created. Store and data point at
  // each other, and the tests see the installed tree through data->database.
  void SetUp() override {
    test::EngineTest::SetUp();
    GameObject* holder = GameObject::Create("Data");
    data = holder->AddComponent<SkinData>();
    store = holder->AddComponent<JsonConverter>();
    data->jsonConverter = store;
    store->skinData = data;
    // Stands in for the league seeding, which has to save the new tree and start the front end by
    // itself. The store does not call initGame on this path, so started rises by one per read
    // either way.
    store->initDataLeaderboard = [this] {
      ++seeded;
      store->OnWriteJsonDatabase();
      ++started;
    };
    store->initGame = [this] { ++started; };
  }
  // StartRoutine runs the coroutine up to its first wait at once; the frames then carry it past
  // the end-of-frame step.
  void Read() {
    store->StartRoutine(store->OnReadJsonDatabase());
    Frames(2);
  }
  void WriteFile(const std::string& text) { ASSERT_EQ(Storage::WriteFileAtomic(path, text), ""); }
  std::string FileText() const { return Storage::ReadFile(path).value_or(""); }

  // Members are initialised in the order of declaration, so the temporary directory exists before
  // DatabasePath is asked for the path below.
  test::TempDataDir dir;
  std::string path = JsonConverter::DatabasePath();
  SkinData* data = nullptr;
  JsonConverter* store = nullptr;
  int seeded = 0, started = 0;
};

TEST_F(JsonConverterTest, NoFileSeedsTheLeagueAndWritesIt) {
  Log::Capture cap;
  Read();
  EXPECT_EQ(cap.Count("Createleaderboard"), 1);
  EXPECT_EQ(seeded, 1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(FileText(), WriteDatabaseJson(DefaultDatabase::Get()));
}

// The name .bad is already taken, so the copy goes to .bad.2 and the older backup keeps its text.
// The cut-off JSON logs a single error and leads to one fresh start.
TEST_F(JsonConverterTest, UnreadableFileIsKeptBesideEarlierBackupsAndReplacedOnce) {
  ASSERT_EQ(Storage::WriteFileAtomic(path + ".bad", "older backup"), "");
  WriteFile("{\"playerInfo\":{\"money\":");
  Log::Capture cap;
  Read();
  EXPECT_EQ(cap.ErrorCount(), 1);
  EXPECT_TRUE(cap.Contains("kept it as " + path + ".bad.2 and started fresh"));
  EXPECT_EQ(seeded, 1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(Storage::ReadFile(path + ".bad"), "older backup");
  EXPECT_EQ(Storage::ReadFile(path + ".bad.2"), "{\"playerInfo\":{\"money\":");
  EXPECT_EQ(FileText(), WriteDatabaseJson(DefaultDatabase::Get()));
  EXPECT_FALSE(store->newDatabase);
}

TEST_F(JsonConverterTest, MendedSaveIsCopiedInstalledAndWrittenOnce) {
  DataBase saved = DefaultDatabase::Get();
  saved.playerInfo.money = -40;
  saved.playerInfo.gem = 12;
  // Cuts the league to three rows, which also drops the player's row, so the repair has to fill it
  // up to 250 again.
  saved.leaderboard.resize(3);
  std::string text = WriteDatabaseJson(saved);
  WriteFile(text);
  Log::Capture cap;
  Read();
  EXPECT_EQ(cap.Count("repaired the save " + path), 1);
  EXPECT_TRUE(cap.Contains("kept the original as " + path + ".bad"));
  // The backup holds the text from before the mending, with the -40 still in it.
  EXPECT_EQ(Storage::ReadFile(path + ".bad"), text);
  EXPECT_EQ(seeded, 0);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(data->database.playerInfo.money, 0);
  EXPECT_EQ(data->database.playerInfo.gem, 12);
  EXPECT_EQ(data->database.leaderboard.size(), 250u);
  EXPECT_EQ(FileText(), WriteDatabaseJson(data->database));

  Log::Capture again;
  // Reads the file that the first pass wrote. Another mend or a second backup would mean that the
  // repair does not settle after one run.
  Read();
  EXPECT_EQ(again.Count("repaired"), 0) << "the written tree reads as it stands";
  EXPECT_FALSE(Storage::Exists(path + ".bad.2"));
}

// Both null and an empty object lead to a fresh start without a logged error, yet each file is
// still copied first. The second copy becomes .bad.2 because the first took .bad.
TEST_F(JsonConverterTest, NullSaveIsReplacedWithoutError) {
  WriteFile("null");
  Log::Capture cap;
  Read();
  EXPECT_EQ(cap.ErrorCount(), 0);
  EXPECT_EQ(seeded, 1);
  EXPECT_EQ(Storage::ReadFile(path + ".bad"), "null");
  WriteFile("{}");
  Read();
  EXPECT_EQ(cap.ErrorCount(), 0);
  EXPECT_EQ(seeded, 2) << "an empty object holds no progress either";
  EXPECT_EQ(Storage::ReadFile(path + ".bad.2"), "{}");
}

TEST_F(JsonConverterTest, ValidSaveIsInstalledAtEndOfFrameAndNotRewritten) {
  DataBase saved = DefaultDatabase::Get();
  saved.playerInfo.money = 777;
  saved.leaderboard[10] = {10, "Kept Name", 55};
  std::string text = WriteDatabaseJson(saved);
  WriteFile(text);
  // The time of the last write can reveal a rewrite with the same bytes, which comparing the text
  // cannot.
  auto before = std::filesystem::last_write_time(path);
  // Started without Read(), because no frame may pass before the check that the tree is installed
  // and the front end is not yet running.
  store->StartRoutine(store->OnReadJsonDatabase());
  EXPECT_EQ(data->database, saved) << "installed before the front end starts";
  EXPECT_EQ(started, 0);
  Frames(1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(seeded, 0);
  EXPECT_EQ(FileText(), text);
  EXPECT_EQ(std::filesystem::last_write_time(path), before);
}

TEST_F(JsonConverterTest, OldSaveGainsNewSkinsKeepingItsUnlocks) {
  DataBase saved = DefaultDatabase::Get();
  auto& skins = saved.playerInfo.skinStates;
  skins.resize(20);
  // Unlocks ids 0, 3, 6 and so on up to 18, a pattern that shows whether the flags come from the
  // save.
  for (SkinState& s : skins) s.isUnlock = s.id % 3 == 0;
  WriteFile(WriteDatabaseJson(saved));
  Read();
  const auto& live = data->database.playerInfo.skinStates;
  const auto& builtIn = DefaultDatabase::Get().playerInfo.skinStates;
  ASSERT_EQ(live.size(), builtIn.size());
  for (std::size_t i = 0; i < live.size(); ++i) {
    EXPECT_EQ(live[i].id, builtIn[i].id);
    // The first 20 entries must carry the saved flags, and the added ones take the built-in flags.
    EXPECT_EQ(live[i].isUnlock, i < 20 ? skins[i].isUnlock : builtIn[i].isUnlock) << i;
  }
}

// The result follows the ids and the order of the in-memory list. Id 0 and id 2 take their saved
// unlocks, id 1 is missing from the save and comes in locked, and id 9 is dropped. The merge
// writes into its first argument.
TEST_F(JsonConverterTest, SkinMergeMatchesByIdAndDropsUnknownIds) {
  DataBase saved, inMemory;
  saved.playerInfo.skinStates = {{2, true}, {9, true}, {0, true}};
  inMemory.playerInfo.skinStates = {{0, false}, {1, false}, {2, false}};
  JsonConverter::MergeInto(saved, inMemory);
  EXPECT_EQ(saved.playerInfo.skinStates, (std::vector<SkinState>{{0, true}, {1, false}, {2, true}}));
  saved.playerInfo.skinStates = {{0, true}, {1, true}, {2, false}};
  JsonConverter::MergeInto(saved, inMemory);
  EXPECT_EQ(saved.playerInfo.skinStates, (std::vector<SkinState>{{0, true}, {1, true}, {2, false}}))
      << "same ids keep the saved list";
}

TEST_F(JsonConverterTest, OldSaveGainsNewMapsWithBuiltInFlags) {
  DataBase builtIn = DefaultDatabase::Get();
  builtIn.playerInfo.mapData[16].commingSoon = true;
  builtIn.playerInfo.mapData[17].isHide = true;
  builtIn.playerInfo.mapData[3].isHide = true;
  // The merge takes its flags from the live tree, so the altered flags have to be there before the
  // read.
  data->database = builtIn;
  DataBase saved = builtIn;
  auto& maps = saved.playerInfo.mapData;
  maps.resize(15);
  for (Mapdata& m : maps) {
    // Inverting the saved unlock makes it differ from the built-in one for each map, so the check
    // can tell which of the two was used.
    m.isUnlock = !m.isUnlock;
    m.commingSoon = true;
    m.isHide = false;
  }
  WriteFile(WriteDatabaseJson(saved));
  Read();
  const auto& live = data->database.playerInfo.mapData;
  ASSERT_EQ(live.size(), 18u);
  for (std::size_t i = 0; i < 18; ++i) {
    const Mapdata& b = builtIn.playerInfo.mapData[i];
    EXPECT_EQ(live[i].commingSoon, b.commingSoon) << i;
    EXPECT_EQ(live[i].isHide, b.isHide) << i;
    EXPECT_EQ(live[i].isUnlock, i < 15 ? maps[i].isUnlock : b.isUnlock) << i;
    EXPECT_EQ(live[i].mapId, b.mapId);
  }
}

// Maps are paired by position and not by id, unlike skins. The saved map 5 at place 0 meets map 0
// and takes its two false flags, but keeps its own id and unlock. Place 1 has no partner and stays
// as saved.
TEST_F(JsonConverterTest, SavedMapsBeyondTheBuiltInListKeepTheirFlags) {
  DataBase saved, inMemory;
  saved.playerInfo.mapData = {{5, true, true, true}, {6, true, true, true}};
  inMemory.playerInfo.mapData = {{0, false, false, false}};
  JsonConverter::MergeInto(saved, inMemory);
  EXPECT_EQ(saved.playerInfo.mapData, (std::vector<Mapdata>{{5, true, false, false}, {6, true, true, true}}));
}

TEST_F(JsonConverterTest, ReadingAgainYieldsTheSameLiveTree) {
  Read();
  data->AddMoney(30, false);
  data->UnlockSkin(7);
  DataBase before = data->database;
  // A read installs the values from the file, so the tree matches only if the money and the
  // unlocked skin were saved.
  Read();
  EXPECT_EQ(data->database, before);
  EXPECT_EQ(seeded, 1);
  EXPECT_EQ(started, 2);
}

TEST_F(JsonConverterTest, DeleteRemovesOnlyTheSave) {
  WriteFile("{}");
  store->OnDeleteJsonDatabase();
  EXPECT_FALSE(Storage::Exists(path));
  // Deleting again covers the case where there is no file to remove.
  store->OnDeleteJsonDatabase();
  EXPECT_FALSE(Storage::Exists(path));
}

}  // namespace
}  // namespace wr

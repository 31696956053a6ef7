#pragma once
#include <functional>
#include <string>

#include "data/Catalogues.h"
#include "data/DataBaseJson.h"
#include "data/JsonConverter.h"
#include "data/SkinData.h"
#include "data/TempDataDir.h"
#include "frontend/LoadingManager.h"
#include "frontend/StageManager.h"
#include "frontend/StageUIManager.h"
#include "platform/core/QualitySettings.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/services/AdService.h"
#include "platform/services/Notifications.h"
#include "platform/services/RemoteSettings.h"
#include "platform/ui/UiTestInput.h"
#include "support/EngineFixture.h"

namespace wr::test {

// The real home scene on a fresh data directory holding a save at a chosen tutorial step.
class HomeTest : public EngineTest {
 protected:
  static constexpr int kBarFrames = 2 * 60 + 5;  // the longest bar, and the frame after it

  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(1920, 1080);
    AdService::ResetForTests();
    RemoteSettings::ResetForTests();
    Notifications::ResetForTests();
    QualitySettings::ResetForTests();
    WriteRemote("{}");
  }
  void TearDown() override {
    EngineTest::TearDown();
    AdService::ResetForTests();
  }
  void WriteRemote(const std::string& json) {
    ASSERT_EQ(Storage::WriteFileAtomic(Storage::PathOf("remote_settings.json"), json), "");
  }
  // A save at `step`; `edit` changes it further before it is written.
  void WriteSave(int step, const std::function<void(DataBase&)>& edit = {}) {
    DataBase d = DefaultDatabase::Get();
    d.playerInfo.stepPlay = step;
    if (edit) edit(d);
    ASSERT_EQ(Storage::WriteFileAtomic(JsonConverter::DatabasePath(), WriteDatabaseJson(d)), "");
  }
  DataBase SavedTree() const {
    auto text = Storage::ReadFile(JsonConverter::DatabasePath());
    return ReadDatabaseJson(text.value_or("")).database.value_or(DataBase{});
  }
  // Loads the home scene; `beforeBar` runs once the scene is built, before the save is read.
  void StartHome(const std::function<void()>& beforeBar = {}) {
    SceneManager::LoadSceneNow(0);
    if (beforeBar) beforeBar();
    Frames(kBarFrames);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  StageUIManager& home() { return *StageUIManager::Instance; }
  SkinData& save() { return *StageManager::Instance->skinData; }
  // Clicks a widget by its path or name; false when it is missing.
  bool Click(const std::string& path) {
    GameObject* target = GameObject::Find(path);
    return target && UiTest::Click(target);
  }

  TempDataDir dir;
};

}  // namespace wr::test

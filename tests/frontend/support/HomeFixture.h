#pragma once
#include <functional>
#include <string>
#include <vector>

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
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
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
    Prefs::SetInt("MoveWin", 1);       // the one-time desktop hint was seen on this device
    Prefs::SetInt("SHOWCOOPOPUP", 1);  // and so was the one-time co-op popup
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
  // Joining needs the map's scene; a map not yet built gets a bare one for the test.
  static void EnsureMapScene(int scene) {
    if (!SceneManager::HasScene(scene))
      SceneManager::Register(scene, "TEST_MAP_" + std::to_string(scene), [] { GameObject::Create("MAP"); });
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  StageUIManager& home() { return *StageUIManager::Instance; }
  SkinData& save() { return *StageManager::Instance->skinData; }
  // Clicks a widget by its path or name; false when it is missing.
  bool Click(const std::string& path) {
    GameObject* target = GameObject::Find(path);
    return target && UiTest::Click(target);
  }

  // True when a tap on the widget's centre reaches it: nothing drawn over it takes the tap.
  static bool Answers(GameObject& widget) {
    auto* rect = widget.GetComponent<RectTransform>();
    Graphic* top = rect ? UiSystem::Get().Raycast(rect->ScreenCenter()) : nullptr;
    for (Transform* t = top ? &top->transform() : nullptr; t; t = t->parent())
      if (&t->gameObject() == &widget) return true;
    return false;
  }
  static bool OnScreen(GameObject& widget) {
    Vec2 c = widget.GetComponent<RectTransform>()->ScreenCenter();
    return c.x >= 0 && c.y >= 0 && c.x < static_cast<float>(Screen::width()) &&
           c.y < static_cast<float>(Screen::height());
  }
  // The paths of the home screen's shown, pressable buttons that a tap does not reach (panels
  // parked off screen do not count).
  std::vector<std::string> DeafHomeButtons() {
    std::vector<std::string> deaf;
    GameObject* canvas = GameObject::Find("HomeCanvas");
    if (!canvas) return {"HomeCanvas is missing"};
    for (Button* b : canvas->GetComponentsInChildren<Button>())
      if (b->interactable && OnScreen(b->gameObject()) && !Answers(b->gameObject()))
        deaf.push_back(b->gameObject().path());
    return deaf;
  }

  TempDataDir dir;
};

}  // namespace wr::test

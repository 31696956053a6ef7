#pragma once
#include <string>

#include "data/DataBaseJson.h"
#include "data/JsonConverter.h"
#include "data/SkinData.h"
#include "data/TempDataDir.h"
#include "frontend/StageManager.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/services/AdService.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTestInput.h"
#include "progression/HomeLinks.h"
#include "services/AdsManager.h"

namespace wr::test {

// A headless home screen: the front-end singleton with the save (in a fresh data directory)
// and the ad service, plus the collection screens built from the game's own templates.
class CollectionTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    HomeLinks::Reset();
    AdService::ResetForTests();
    GameObject* root = GameObject::Create("StageManager");
    save = root->AddComponent<SkinData>();
    root->AddComponent<JsonConverter>();
    adsManager = root->AddComponent<AdsManager>();
    stage = root->AddComponent<StageManager>();
    // Quick ads, set after the front end has configured the service from its settings.
    AdServiceSettings ads;
    ads.loadSeconds = 0.05f;
    ads.adSeconds = 0.2f;
    AdService::Configure(ads);
    adsManager->interAdsId = "inter";
    adsManager->rewardAdsId = "reward";
    adsManager->showToast = [this](const std::string& t) { toasts.push_back(t); };
    HomeLinks::Get().callDialog = [this](const std::string& t) { toasts.push_back(t); };
  }
  void TearDown() override {
    HomeLinks::Reset();
    UiFixture::TearDown();
  }
  // Builds a template the way a scene does: every Awake after the whole hierarchy exists.
  GameObject* Build(const std::string& name) {
    return Instantiate(name, vec3::zero, kIdentityRotation, root());
  }
  template <class T>
  T* Find(GameObject* under) {
    return under->GetComponentInChildren<T>(true);
  }
  playerInfo& Player() { return save->database.playerInfo; }
  // The tree in the save file.
  DataBase Saved() const {
    auto text = Storage::ReadFile(JsonConverter::DatabasePath());
    return text ? ReadDatabaseJson(*text).database.value_or(DataBase{}) : DataBase{};
  }
  // Lets `s` seconds of game time pass in few frames (timed steps and tweens run on game time).
  void Seconds(float s) {
    constexpr float kFast = 6;  // five physics steps a frame, within what a frame may run
    Time::SetTimeScale(kFast);
    Frames(static_cast<int>(s * 60 / kFast) + 1);
    Time::SetTimeScale(1);
  }
  void LockAllSkinsBut(int owned) {
    for (SkinState& s : Player().skinStates) s.isUnlock = s.id == owned;
  }

  TempDataDir dir;
  SkinData* save = nullptr;
  AdsManager* adsManager = nullptr;
  StageManager* stage = nullptr;
  std::vector<std::string> toasts;
};

}  // namespace wr::test

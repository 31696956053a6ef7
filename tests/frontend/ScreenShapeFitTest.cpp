// Every home screen, shop and popup at the phone shapes from 4:3 to 21:9: nothing drawn on the
// screen may hang over its edge (a close button half off screen, a claim button outside).
#include <gtest/gtest.h>

#include <functional>

#include "frontend/NamePanel.h"
#include "frontend/PlayerUIInfo.h"
#include "frontend/PopupRewardManager.h"
#include "frontend/PopupVersion.h"
#include "frontend/SelectMapManager.h"
#include "frontend/SettingPanel.h"
#include "frontend/coop/ChangeRegion.h"
#include "frontend/coop/ChangeRegionButton.h"
#include "frontend/coop/CheckInternet.h"
#include "frontend/coop/CoopChooseModePanel.h"
#include "frontend/coop/CoopChooseRoomPanel.h"
#include "frontend/coop/CoopMessPopup.h"
#include "frontend/coop/CoopPanelManager.h"
#include "frontend/coop/CoopPopupAds.h"
#include "frontend/coop/Dropdown.h"
#include "frontend/coop/JoinRoomWithId.h"
#include "frontend/coop/MatchPannel.h"
#include "frontend/coop/NofityConnectServer.h"
#include "frontend/coop/RoomManager.h"
#include "frontend/coop/RoomPlayerContent.h"
#include "minigames/FortuneWheel/GameController.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "progression/PetShopManager.h"
#include "progression/QuestManager.h"
#include "progression/RankManager.h"
#include "progression/SkinShopController.h"
#include "support/HomeFixture.h"

namespace wr::test {
namespace {

struct Shape {
  const char* name;
  int width, height;
};

struct Opener {
  const char* name;
  std::function<void(StageUIManager&)> open;
};

template <class T>
T* OnHome(StageUIManager& home) {
  return home.gameObject().GetComponentInChildren<T>(true);
}

// The co-op panel without its session: the code entry over the choosers, the connecting
// notice and the no-internet banner all at once.
void OpenCoopPanel(StageUIManager& h) {
  CoopPanelManager& coop = *h.coopPanelManager;
  coop.panel->SetActive(true);
  coop.chooseModePanel->chooseRoomPanel->Open();
  coop.chooseModePanel->chooseRoomPanel->roomId->Open();
  coop.nofityConnectServer->Show();
  // The banner as the check shows it, without waiting for the check.
  Transform* panel = &coop.panel->transform();
  panel->Find("CheckInternet")->gameObject().GetComponent<CheckInternet>()->SetEnabled(false);
  panel->Find("NoInternet")->gameObject().SetActive(true);
}

// A full room of long names, the guests' notice and the region picker with its list open.
void OpenCoopRoom(StageUIManager& h) {
  CoopPanelManager& coop = *h.coopPanelManager;
  coop.panel->SetActive(true);
  coop.roomManager->gameObject().SetActive(true);
  for (int actor = 1; actor <= 4; ++actor)
    coop.roomManager->AddPlayerContent(RoomPeer{actor, "Wobbly Champion " + std::to_string(actor), {}});
  coop.roomManager->DetectPlayerContent(1)->SetMaster();
  coop.chooseMap->SetActive(true);
  coop.changeRegionButton->changeRegion->Init();
  coop.changeRegionButton->changeRegion->dropdown->ToggleList();
}

void OpenCoopPopups(StageUIManager& h) {
  CoopPanelManager& coop = *h.coopPanelManager;
  coop.matchPannel->OnOpen(MatchPannel::kSearching);
  coop.coopMessPopup->OnOpen("Lost connection to the server!");
  h.coopPopupAds->OnOpen();
}

const Opener kScreens[] = {
    {"Home", [](StageUIManager&) {}},
    {"MapSelection", [](StageUIManager& h) { h.selectMapManager->Open(); }},
    {"Settings", [](StageUIManager& h) { h.settingPanel->Open(); }},
    {"NamePanel", [](StageUIManager& h) { h.playerUIInfo->namePanel->Open(); }},
    {"Ranking", [](StageUIManager& h) { h.rankManager->Open(); }},
    {"SkinShop", [](StageUIManager& h) { OnHome<SkinShopController>(h)->Open(); }},
    {"PetShop", [](StageUIManager& h) { OnHome<PetShopManager>(h)->Open(); }},
    {"Quests", [](StageUIManager& h) { OnHome<QuestManager>(h)->OnOpen(); }},
    {"RewardPopup", [](StageUIManager& h) { h.popupRewardManager->Init(0, "100"); }},
    {"VersionPopup", [](StageUIManager& h) { h.popupVersion->OnOpen(); }},
    {"FortuneWheelPrize",
     [](StageUIManager& h) {
       MiniGameManager* hub = OnHome<MiniGameManager>(h);
       hub->minigameSlots[MiniGameManager::kFortuneWheel]->SetActive(true);
       OnHome<FortuneWheel::GameController>(h)->popupPanel->gameObject().SetActive(true);
     }},
    {"MinigameRewards", [](StageUIManager& h) { OnHome<MinigameRewardPopup>(h)->Init(120, 2, 1); }},
    {"CoopPanel", OpenCoopPanel},
    {"CoopRoom", OpenCoopRoom},
    {"CoopPopups", OpenCoopPopups},
};

class ScreenShapeFitTest : public HomeTest, public ::testing::WithParamInterface<std::tuple<Shape, int>> {
 protected:
  // Paths of the widgets that hang over the screen's edge. Panels parked wholly off screen,
  // backdrops that span the screen and cards scrolled under a list's mask are as meant.
  std::vector<std::string> OverTheEdge() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    std::vector<std::string> out;
    for (const UiSystem::Entry& e : UiSystem::Get().CollectDrawList()) {
      if (e.clipped) continue;  // inside a scrolling list: its mask is what must fit
      Rect2D r = e.graphic->rect().localRect();
      Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
      for (Vec2 c :
           {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
        Vec4 p = e.toScreen * Vec4{c.x, c.y, 0, 1};
        lo = glm::min(lo, Vec2{p.x, p.y});
        hi = glm::max(hi, Vec2{p.x, p.y});
      }
      constexpr float kSlack = 2;
      bool offScreen = hi.x <= 0 || hi.y <= 0 || lo.x >= w || lo.y >= h;
      bool spansScreen = (lo.x <= kSlack && hi.x >= w - kSlack) || (lo.y <= kSlack && hi.y >= h - kSlack);
      bool inside = lo.x >= -kSlack && lo.y >= -kSlack && hi.x <= w + kSlack && hi.y <= h + kSlack;
      if (!offScreen && !spansScreen && !inside) out.push_back(e.graphic->gameObject().path());
    }
    return out;
  }
};

TEST_P(ScreenShapeFitTest, NothingHangsOverTheScreensEdge) {
  const auto& [shape, screen] = GetParam();
  Screen::SetSize(shape.width, shape.height);
  WriteSave(13);
  StartHome();
  kScreens[screen].open(home());
  Seconds(1.5f);  // slides and pops settle
  EXPECT_EQ(OverTheEdge(), std::vector<std::string>{}) << kScreens[screen].name << " at " << shape.name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeFitTest,
                         ::testing::Combine(::testing::Values(Shape{"4x3", 1440, 1080},
                                                              Shape{"16x9", 1920, 1080},
                                                              Shape{"21x9", 2520, 1080}),
                                            ::testing::Range(0, static_cast<int>(std::size(kScreens)))),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  kScreens[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace wr::test

// A returning player's whole loop through the front end: Play, a map card, Join, the waiting
// screen, the map's round, and back to a home screen that read the save again.
#include <gtest/gtest.h>

#include "frontend/MapContent.h"
#include "frontend/SelectMapManager.h"
#include "frontend/StageManager.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/SnapList.h"
#include "platform/ui/Text.h"
#include "support/HomeFixture.h"

namespace wr::test {
namespace {

constexpr int kMapPosition = 0;  // MAP_01, scene 1
constexpr int kRoundFrameLimit = 60 * 240;

class PlayRoundSceneTest : public HomeTest {};

TEST_F(PlayRoundSceneTest, PlayJoinWaitPlayAndComeHome) {
  if (!SceneManager::HasScene(kMapPosition + 1)) GTEST_SKIP() << "the first map's scene is not in this build";
  WriteSave(13, [](DataBase& d) { d.playerInfo.money = 321; });
  Prefs::SetInt("MAP_01", 1);  // the map's help pages were read before; nobody here closes them
  Log::Capture log;
  StartHome();
  ASSERT_EQ(log.Count("Init UI"), 1);
  ASSERT_TRUE(Click("PlayButton"));
  Seconds(2.2f);
  SelectMapManager& maps = *home().selectMapManager;
  ASSERT_TRUE(maps.isOpen());

  // Swipe the list one card on and back, then join the first map.
  SnapList& list = *maps.list;
  Vec2 centre = list.GetComponent<RectTransform>()->ScreenCenter();
  UiTest::Drag(centre, centre - Vec2{500, 0}, 10);
  Seconds(0.5f);
  EXPECT_EQ(list.selectedIndex(), 1);
  UiTest::Drag(centre, centre + Vec2{500, 0}, 10);
  Seconds(0.5f);
  ASSERT_EQ(maps.CenteredCard()->mapId, kMapPosition);
  ASSERT_TRUE(UiTest::Click(&maps.joinBtn->gameObject()));

  std::vector<std::string> statuses;
  for (int i = 0; i < 60 * 8 && SceneManager::activeSceneIndex() == 0; ++i) {
    Frames(1);
    if (LoadingManager* l = LoadingManager::Instance;
        l && (statuses.empty() || statuses.back() != l->text_waaiting))
      statuses.push_back(l->text_waaiting);
  }
  ASSERT_EQ(SceneManager::activeSceneIndex(), kMapPosition + 1);
  ASSERT_FALSE(statuses.empty());
  EXPECT_EQ(statuses.back(), "Waitting for players...(15/15)");
  EXPECT_EQ(StageManager::Instance->oldMapSellected, kMapPosition);

  StageManager* persistent = StageManager::Instance;
  for (int i = 0; i < kRoundFrameLimit && SceneManager::activeSceneIndex() != 0; ++i) Frames(1);
  ASSERT_EQ(SceneManager::activeSceneIndex(), 0) << "the round ends and the home scene loads";
  const int initsBeforeHome = log.Count("Init UI");  // the round's own display logs it too
  Frames(kBarFrames);
  EXPECT_EQ(StageManager::Instance, persistent);
  EXPECT_EQ(log.Count("Init UI"), initsBeforeHome + 1) << "the home screen was built again from the save";
  DataBase saved = SavedTree();
  EXPECT_EQ(save().database.playerInfo.money, saved.playerInfo.money);
  EXPECT_EQ(GameObject::Find("/HomeCanvas/TopPanel/Coins/Value")->GetComponentInChildren<Text>()->text,
            std::to_string(saved.playerInfo.money));
  EXPECT_FALSE(LoadingManager::Instance->isShown);
}

}  // namespace
}  // namespace wr::test

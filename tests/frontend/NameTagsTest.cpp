/*
 * Loads a round from the home screen, puts a settings panel on its canvas and flips the names
 * switch twice. The number of visible tags must go from everyone to nobody and back, and the live
 * setting must follow.
 */
#include <gtest/gtest.h>

#include "frontend/SettingPanel.h"
#include "match/GameManager.h"
#include "match/NameManager.h"
#include "match/Player.h"
#include "platform/core/Templates.h"
#include "support/HomeFixture.h"

namespace wr::test {
namespace {

class NameTagsTest : public HomeTest {};

// The names switch of the settings panel, used in a round of the first map.
TEST_F(NameTagsTest, HidingNamesHidesEveryParticipantsTag) {
  WriteSave(13);
  StartHome();
  SceneManager::LoadScene(1);
  // The player list fills some frames after the load, so this polls for up to 120 frames; the
  // assertions below report a timeout.
  for (int i = 0; i < 120 && !(GameManager::Instance && GameManager::Instance->playerList.size() > 1); ++i)
    Frames(1);
  ASSERT_NE(GameManager::Instance, nullptr);
  const auto& players = GameManager::Instance->playerList;
  ASSERT_GT(players.size(), 1u);
  GameObject* canvas = GameObject::Find("/Canvas");
  ASSERT_NE(canvas, nullptr);
  GameObject* made = Instantiate("SettingPanel", vec3::zero, kIdentityRotation, &canvas->transform());
  ASSERT_NE(made, nullptr);
  SettingPanel* panel = made->GetComponentInChildren<SettingPanel>(true);
  ASSERT_NE(panel, nullptr);
  // A missing player or tag counts as hidden, so the full count before the first press is what
  // gives the later zero its meaning.
  auto shownTags = [&] {
    int shown = 0;
    for (const Ref<Player>& p : players)
      shown += p && p->nameManager && p->nameManager->gameObject().activeSelf();
    return shown;
  };
  ASSERT_EQ(shownTags(), static_cast<int>(players.size()));
  panel->OnClickDisplayName();
  EXPECT_EQ(shownTags(), 0);
  EXPECT_FALSE(save().database.playerInfo.settingDatabase.isDisplayName);
  panel->OnClickDisplayName();
  EXPECT_EQ(shownTags(), static_cast<int>(players.size()));
}

}  // namespace
}  // namespace wr::test

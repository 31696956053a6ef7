/*
 * Covers the name check on its own and then a rename through the open panel. The first test calls
 * the static check without any scene. The second starts the home screen from a written save and
 * tries a refused name, then an accepted one, comparing the saved leaderboard and the labels on
 * screen.
 */
#include <gtest/gtest.h>

#include "frontend/NamePanel.h"
#include "frontend/PlayerUIInfo.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "progression/LineRankContent.h"
#include "progression/RankManager.h"
#include "support/HomeFixture.h"

namespace wr::test {
namespace {

TEST(NamePanelRules, NamesOfThreeCharactersOrMoreAreTaken) {
  // Length is counted in characters, not bytes: in UTF-8 "Zoë" and "éé" both take four bytes, yet
  // three characters pass and two do not. An empty warning means the name is accepted.
  const std::pair<const char*, const char*> cases[] = {{"", "Yourname can't empty!"},
                                                       {"Jo", "Yourname's too short!"},
                                                       {"Joe", ""},
                                                       {"Zoë", ""},
                                                       {"éé", "Yourname's too short!"}};
  for (auto [name, warning] : cases) EXPECT_EQ(NamePanel::Validate(name), warning) << name;
}

class NamePanelTest : public HomeTest {};

TEST_F(NamePanelTest, ANewNameReachesTheLeagueTheBadgeAndTheRanking) {
  WriteSave(13);
  StartHome();
  ASSERT_TRUE(Click("EditName"));
  Frames(5);
  NamePanel& panel = *home().playerUIInfo->namePanel;
  ASSERT_TRUE(panel.gameObject().activeSelf());
  panel.inputField->SetText("Jo");
  panel.OnConfirmClick();
  EXPECT_TRUE(panel.warningText->gameObject().activeSelf());
  EXPECT_EQ(panel.warningText->text, "Yourname's too short!");
  std::string before = SavedTree().leaderboard.back().namePlayer;
  EXPECT_NE(before, "Jo");

  // The refused name left the panel open, so the next one is typed without reopening it.
  panel.inputField->SetText("Wobbler");
  panel.OnConfirmClick();
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_EQ(SavedTree().leaderboard.back().namePlayer, "Wobbler");
  EXPECT_EQ(home().playerUIInfo->namePlayer->text, "Wobbler");
  EXPECT_EQ(home().rankManager->playerLine->namePlayer->text, "Wobbler");
}

}  // namespace
}  // namespace wr::test

// Every map's round opening tells a new player its goal and every button it shows: the title,
// the goal page and a page per button, as the map scenes give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "frontend/TutorialManager.h"
#include "match/AbilityButton.h"
#include "match/GameManager.h"
#include "match/RoundOverManager.h"
#include "match/UIManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

struct MapHelp {
  int scene;
  std::string goal;
  std::string scoringWords;  // how this map scores, in the words of one of its pages
  // Empty for a map with no reason of its own, which then shows the default sentence about the
  // last one standing.
  std::string earlyEndReason;
};

std::string Lower(std::string s) {
  // The characters pass as unsigned char because tolower is undefined for negative values, which a
  // plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

class MapHelpPagesTest : public test::EngineTest, public ::testing::WithParamInterface<MapHelp> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The services go in before the scene loads, so that its objects find them from their first
    // frame.
    MatchServices::Install(&services);
    // Skipping here leaves ui null, which is harmless because the test body is not run after a
    // skip in SetUp. TearDown still runs.
    if (!SceneManager::HasScene(GetParam().scene)) GTEST_SKIP() << "scene not in this build";
    SceneManager::LoadSceneNow(GetParam().scene);
    Frames(2);
    ui = GameManager::Instance->uiManager.get();
  }
  void TearDown() override {
    // The engine goes first, so its objects are torn down while the services are still installed.
    // The pointer to them is cleared after that, before the member it points to is destroyed.
    engine.reset();
    MatchServices::Install(nullptr);
    EngineTest::TearDown();
  }
  std::vector<std::string> PageTexts() const {
    std::vector<std::string> texts;
    // The cast is to a reference, so a tutorial manager of another type throws instead of giving
    // null. Inactive texts are included, since a page can be hidden when it is read.
    for (const TutorialInfo& page : dynamic_cast<TutorialManager&>(*ui->tutorialManager).tutorialInfo)
      for (Text* t : page.imageTut->GetComponentsInChildren<Text>(true)) texts.push_back(t->text);
    return texts;
  }
  // Case is ignored on both sides, but the words must stand together in a single text; a phrase
  // split over two texts is not found.
  bool PagesMention(const std::string& words) const {
    std::vector<std::string> texts = PageTexts();
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
      return Lower(t).find(Lower(words)) != std::string::npos;
    });
  }
  // Asks for the button's own flag and not whether it is visible, so a button the map uses still
  // counts when a parent panel is hidden.
  bool Shown(const Ref<AbilityButton>& b) const { return b && b->gameObject().activeSelf(); }

  test::FakeMatchServices services;
  UIManager* ui = nullptr;
};

TEST_P(MapHelpPagesTest, TheOpeningSaysTheGoalAndEveryButtonTheMapShows) {
  const MapHelp& map = GetParam();
  EXPECT_EQ(ui->gameTitle->GetComponentInChildren<Text>(true)->text, map.goal) << "the title";
  EXPECT_EQ(PageTexts().back(), map.goal) << "the last page";
  EXPECT_TRUE(PagesMention(map.scoringWords)) << "how to score";
  EXPECT_TRUE(PagesMention("jump"));
  // Reads as "if shown, then mentioned": a map without the button passes, whatever its pages say.
  EXPECT_TRUE(!Shown(ui->hitButton) || PagesMention("punch"));
  EXPECT_TRUE(!Shown(ui->bombButton) || PagesMention("bomb button"));
  EXPECT_TRUE(!Shown(ui->shootButton) || PagesMention("shoot"));
  EXPECT_EQ(ui->roundOverManager->earlyEndReason, map.earlyEndReason);
}

TEST_P(MapHelpPagesTest, AnEarlyEndSaysWhyUnderTheBannerThenMakesWayForTheResult) {
  RoundOverManager& over = *ui->roundOverManager;
  over.StartRoutine(over.ShowBanner(false));
  // The reason is looked for one second in and must be gone three seconds later. Both checks
  // include the parents, so they tell what the player sees.
  Frames(60);
  ASSERT_TRUE(over.reasonText->gameObject().activeInHierarchy());
  const std::string expected =
      GetParam().earlyEndReason.empty() ? "Only one is left standing!" : GetParam().earlyEndReason;
  EXPECT_EQ(over.reasonText->text, expected);
  Frames(60 * 3);
  EXPECT_FALSE(over.reasonText->gameObject().activeInHierarchy());
}

// Scene 2 gives no reason of its own, so it is the case that covers the default sentence.
INSTANTIATE_TEST_SUITE_P(
    Maps, MapHelpPagesTest,
    ::testing::Values(MapHelp{1, "Catch critters and carry them to the cage!", "carry it into the cage",
                              "All critters caught!"},
                      MapHelp{2, "Blast the floor under your rivals and be the last one standing!",
                              "blasts the floor away", ""},
                      MapHelp{12, "Race to the finish line first!", "over the finish line",
                              "A racer crossed the finish line!"}),
    [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

}  // namespace
}  // namespace wr

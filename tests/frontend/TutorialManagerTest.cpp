/*
 * Runs the round's opening on a hand-built canvas and checks the help pages, the count-down and
 * the first-run steps. Open starts the ShowTutorial routine and Frames moves it along, 60 frames
 * to a second. A pref named after the active scene decides the path: unset, the pages wait for
 * OnGotIt; set, the count-down starts by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/TutorialManager.h"
#include "match/CountDownManager.h"
#include "match/UIManager.h"
#include "match/support/MatchFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"

namespace wr {
namespace {

// The round's opening on a bare match: a canvas with the count-down, the title and three
// help pages.
class TutorialTest : public test::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    gm->mapID = MapID::MAP_12;
    ui = GameObject::Create("Canvas")->AddComponent<UIManager>();
    gm->uiManager = ui;
    ui->countDownManager = GameObject::Create("CountDown")->AddComponent<CountDownManager>();
    ui->gameTitle = GameObject::Create("Title");
    ui->gameTitle->SetActive(false);
    tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    tutorial->tutorialCommic = GameObject::Create("Pages");
    tutorial->tutorialCommic->SetActive(false);
    for (int i = 0; i < 3; ++i) {
      GameObject* page = GameObject::Create("Page", &tutorial->tutorialCommic->transform());
      // Pages start hidden, so one found active was shown by the tutorial.
      page->SetActive(false);
      tutorial->tutorialInfo.push_back({page, nullptr});
    }
    ui->tutorialManager = tutorial;
  }
  void Open() { tutorial->StartRoutine(tutorial->ShowTutorial()); }
  bool CountingDown() const { return ui->countDownManager->isCounting; }
  // Gives the first active page, or -1 when none is shown.
  int ShownPage() const {
    for (int i = 0; i < 3; ++i)
      if (tutorial->tutorialInfo[i].imageTut->activeSelf()) return i;
    return -1;
  }
  bool Sent(const std::string& event) const {
    return std::find(services.events.begin(), services.events.end(), event) != services.events.end();
  }

  UIManager* ui = nullptr;
  TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialTest, TheOpeningMovesTheFirstRunStepsOn) {
  struct Row {
    int step, next;
    const char* event;
  };
  // Step 13 is the row where nothing may happen: the step stays and no event is sent.
  for (Row r : {Row{0, 1, "STEP_2_START_MAP_1"}, Row{8, 9, "STEP_4_START_MAP_2"},
                Row{11, 12, "STEP_7_START_MAP_12"}, Row{13, 13, nullptr}}) {
    services.step = r.step;
    services.events.clear();
    // All rows share one tutorial, so the flag is set again before each opening.
    tutorial->isActived = true;
    Open();
    Frames(2);
    if (r.step == 0) Frames(60);  // a new player's step moves after a second
    EXPECT_EQ(services.step, r.next) << r.step;
    // This count is not cleared between rows: the step 0 row brings it to 1 and the later rows
    // must not raise it.
    EXPECT_EQ(services.trackingRequests, 1) << "asked once, in a new player's first round";
    if (r.event)
      EXPECT_TRUE(Sent(r.event)) << r.step;
    else
      EXPECT_TRUE(services.events.empty()) << r.step;
    // Ends this row's opening, which would otherwise run on into the next row.
    tutorial->StopAllRoutines();
  }
}

TEST_F(TutorialTest, FirstTimeOnAMapTheHelpPagesWaitForGotIt) {
  Open();
  Frames(60 * 3 + 5);
  EXPECT_TRUE(tutorial->tutorialCommic->activeSelf());
  EXPECT_EQ(ShownPage(), 0);
  // The opening itself marks the map as seen, before the player has pressed anything.
  EXPECT_EQ(services.GetPref(SceneManager::activeSceneName(), 0), 1);
  Frames(60 * 5);
  EXPECT_FALSE(CountingDown());
  tutorial->OnGotIt();
  EXPECT_FALSE(tutorial->tutorialCommic->activeSelf());
  EXPECT_TRUE(CountingDown());
  tutorial->OnGotIt();  // a second press does not start a second count-down
  EXPECT_FALSE(tutorial->isActived);
}

TEST_F(TutorialTest, ASecondRoundOnTheMapCountsDownThreeSecondsAfterTheOpening) {
  services.SetPref(SceneManager::activeSceneName(), 1);
  Open();
  // 175 frames fall just short of three seconds; the ten that follow make 185, just past it.
  Frames(60 * 3 - 5);
  EXPECT_FALSE(CountingDown());
  Frames(10);
  EXPECT_TRUE(CountingDown());
  EXPECT_FALSE(tutorial->tutorialCommic->activeSelf());
}

TEST_F(TutorialTest, ArrowsWrapAroundThePages) {
  tutorial->InitTutorial();
  // Back from page 0 wraps to page 2; the two forward presses then go to 0 and 1.
  tutorial->OnArrow(false);
  EXPECT_EQ(ShownPage(), 2);
  tutorial->OnArrow(true);
  tutorial->OnArrow(true);
  EXPECT_EQ(ShownPage(), 1);
}

}  // namespace
}  // namespace wr

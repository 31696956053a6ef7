/*
 * Plays ads on the real home screen and checks the countdown text, the panel's visibility and the
 * result handed to the callback. Record() appends each result to a vector, so a missing or
 * repeated report shows up as a wrong length.
 */
#include <gtest/gtest.h>

#include "frontend/AdPanel.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "support/HomeFixture.h"

namespace wr::test {
namespace {

class AdPanelTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    WriteSave(13);
    StartHome();
    // The argument true includes inactive objects, since the panel is hidden while no ad plays.
    panel = GameObject::Find("/AdCanvas")->GetComponentInChildren<AdPanel>(true);
    ASSERT_NE(panel, nullptr);
  }
  AdPanel* panel = nullptr;
  std::vector<bool> results;
  AdPanel::Finished Record() {
    return [this](bool watched) { results.push_back(watched); };
  }
};

TEST_F(AdPanelTest, ARewardedAdCountsDownAndReportsItWasWatched) {
  panel->Play(true, 3, Record());
  Frames(2);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->countdownText->text, "Reward in 3");
  // About 1.5 of 3 seconds remain, shown rounded up as 2.
  Seconds(1.5f);
  EXPECT_EQ(panel->countdownText->text, "Reward in 2");
  EXPECT_TRUE(results.empty());
  Seconds(1.6f);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(AdPanelTest, ClosingEarlyReportsOnceThatItWasNotWatched) {
  panel->Play(true, 3, Record());
  Frames(10);
  ASSERT_TRUE(Click("/AdCanvas/Ad/CloseHolder/Close"));
  // Waits past the ad's full 3 seconds, so a second report would be caught.
  Seconds(4);
  EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdPanelTest, AdsRunOnRealTime) {
  // At this scale 1.2 real seconds are only 0.24 game seconds, so the one-second ad ends only if
  // it follows real time.
  Time::SetTimeScale(0.2f);
  panel->Play(false, 1, Record());
  Seconds(1.2f);
  Time::SetTimeScale(1);
  EXPECT_EQ(results, std::vector<bool>{true});
}

}  // namespace
}  // namespace wr::test

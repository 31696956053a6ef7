/*
 * Checks the round clock: its text format, its once-a-second refresh, and how it starts and ends
 * with the round flags in the game manager.
 */
#include <gtest/gtest.h>

#include "match/GameManager.h"
#include "match/TimeRoundManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

TEST(ClockText, MinutesAndSecondsAsTwoDigits) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{65, "01:05"}, {150, "02:30"}, {59.99f, "00:59"}, {0, "00:00"}, {600, "10:00"}};
  // Part seconds are dropped, not rounded: 59.99 reads 00:59, and 150 is 2 * 60 + 30, so 02:30.
  for (const Case& c : cases) EXPECT_EQ(TimeRoundManager::FormatClock(c.seconds), c.text) << c.seconds;
}

class ClockTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    clock = GameObject::Create("Clock")->AddComponent<TimeRoundManager>();
    clock->timeTxt = clock->gameObject().AddComponent<Text>();
    clock->isTimeActive = true;
    clock->time = 66.5f;
    Frames(1);
    // Set after the first frame, so the starting text is drawn before any time is taken off.
    gm->isGameStart = true;
  }
  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  TimeRoundManager* clock = nullptr;
};

TEST_F(ClockTest, TextFirstChangesOnTheSixtiethFrame) {
  std::string start = clock->timeTxt->text;
  EXPECT_EQ(start, "01:06");
  // By now about 65.5 seconds remain, which would already read 01:05, so the text is held until a
  // full second has passed.
  Frames(59);
  EXPECT_EQ(clock->timeTxt->text, start);
  Frames(1);
  EXPECT_EQ(clock->timeTxt->text, "01:05");
}

TEST_F(ClockTest, RunningOutEndsTheRoundNotEliminated) {
  clock->time = 0.01f;
  Frames(3);
  EXPECT_FALSE(gm->isGameStart);
  EXPECT_TRUE(gm->isEndGame);
  // Three frames take more than the 0.01 left, and the time must stop at zero, not below.
  EXPECT_FLOAT_EQ(clock->time, 0);
}

TEST_F(ClockTest, StandsStillBeforeTheRoundRuns) {
  gm->isGameStart = false;
  Frames(30);
  EXPECT_FLOAT_EQ(clock->time, 66.5f);
}

}  // namespace
}  // namespace wr

/*
 * Checks the reminder schedule against fixed local times instead of the real clock. The first test
 * calls the session-time rule directly; the others replace the component's now function, let it
 * schedule, and read the result back from the static Notifications lists. Those lists outlive a
 * component, so the fixture clears them before each test.
 */
#include "platform/core/GameObject.h"
#include "platform/services/Notifications.h"
#include "services/MobileNofity.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

std::time_t Local(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  // -1 lets mktime work out daylight saving itself. It also normalises overflowing fields, so 32
  // December becomes 1 January, which the day offsets below need.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

class MobileNofityTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    Notifications::ResetForTests();
  }
};

TEST(MobileNofityTimes, NextSessionIsTheNextElevenOrTwenty) {
  struct Case {
    int hour, minute;
    int expectDayOffset, expectHour;
  };
  // An exact hour counts as already passed: 11:00 gives 20:00, while 20:30 gives 11:00 the next
  // day.
  const Case cases[] = {{10, 59, 0, 11}, {11, 0, 0, 20}, {19, 59, 0, 20}, {20, 30, 1, 11}, {0, 0, 0, 11}};
  for (const auto& c : cases) {
    std::time_t now = Local(2026, 12, 31, c.hour, c.minute);
    EXPECT_EQ(MobileNofity::NextSessionTime(now), Local(2026, 12, 31 + c.expectDayOffset, c.expectHour, 0))
        << c.hour << ":" << c.minute;
  }
}

TEST_F(MobileNofityTest, StartSchedulesThreeRemindersOnTheDefaultChannel) {
  auto* n = GameObject::Create("Notify")->AddComponent<MobileNofity>();
  std::time_t start = Local(2026, 6, 1, 10, 0);
  // The clock must be replaced before the first frame, which runs the scheduling.
  n->now = [start] { return start; };
  Frames(1);
  const auto& s = Notifications::scheduled();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].title, "Pvp event has opened!");
  EXPECT_EQ(s[0].fireTime, Local(2026, 6, 1, 11, 0));
  EXPECT_EQ(s[1].smallIcon, "icon_2");
  EXPECT_EQ(s[1].fireTime, start + 7 * 86400);
  EXPECT_EQ(s[2].text, "Come Back Now!");
  EXPECT_EQ(s[2].fireTime, start + 15 * 86400);
  ASSERT_EQ(Notifications::channels().size(), 1u);
  EXPECT_EQ(Notifications::channels()[0].group, "Main");
}

TEST_F(MobileNofityTest, SecondStartReplacesTheScheduleFromTheLatestVisit) {
  auto* n = GameObject::Create("Notify")->AddComponent<MobileNofity>();
  std::time_t first = Local(2026, 6, 1, 10, 0);
  n->now = [first] { return first; };
  n->AndroidRequest();
  std::time_t second = first + 3600;
  n->now = [second] { return second; };
  n->AndroidRequest();
  const auto& s = Notifications::scheduled();
  ASSERT_EQ(s.size(), 3u);
  // The second visit is at 11:00 sharp, so the session reminder moves on from 11:00 to 20:00.
  EXPECT_EQ(s[0].fireTime, Local(2026, 6, 1, 20, 0));
  EXPECT_EQ(s[2].fireTime, second + 15 * 86400);
}

}  // namespace
}  // namespace wr

/*
 * Checks which events AnalyticsEventManager writes, by reading back the file that Analytics writes
 * to. The fixture points Analytics at a file in a temporary folder, and Lines parses it afresh on
 * each call, one JSON object per line. Step events depend on the first-session flag and the
 * highest step so far; plain events do not.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/TempDataDir.h"
#include "services/AnalyticsEventManager.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class AnalyticsEventManagerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    Analytics::SetFile(dir.Path("analytics.jsonl"));
    analytics = GameObject::Create("Analytics")->AddComponent<AnalyticsEventManager>();
  }
  void TearDown() override {
    // The file setting is static, so without this the next test would inherit a path in this
    // test's folder.
    Analytics::SetFile("");
    test::EngineTest::TearDown();
  }
  std::vector<nlohmann::json> Lines() const {
    std::vector<nlohmann::json> lines;
    // With no file there are no lines, so a test that expects no events needs no file.
    std::istringstream in(Storage::ReadFile(dir.Path("analytics.jsonl")).value_or(""));
    // parse throws on a broken line, which fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& l : Lines()) names.push_back(l["event"]);
    return names;
  }

  test::TempDataDir dir;
  AnalyticsEventManager* analytics = nullptr;
};

// A step goes out only when it is higher than the last one sent. Of 1, 1, 7, 3, 9, 8 the second 1,
// the 3 and the 8 are dropped, and Step ends at 9.
TEST_F(AnalyticsEventManagerTest, StepEventsGoOutOnceEachInRisingOrder) {
  analytics->fristSession = true;
  analytics->SendEventStep(1, "START");
  analytics->SendEventStep(1, "START");
  analytics->SendEventStep(7, "START_MAP_03");
  analytics->SendEventStep(3, "END_MAP_1");
  analytics->SendEventStep(9, "START_PVP");
  analytics->SendEventStep(8, "END_MAP_03");
  EXPECT_EQ(Names(), (std::vector<std::string>{"STEP_1_START", "STEP_7_START_MAP_03", "STEP_9_START_PVP"}));
  EXPECT_EQ(analytics->Step, 9);
}

// fristSession keeps its default here; the refused steps must not move Step either.
TEST_F(AnalyticsEventManagerTest, LaterSessionsSendNoStepEvents) {
  analytics->SendEventStep(1, "START");
  analytics->SendEventStep(10, "END_PVP");
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(analytics->Step, 0);
}

TEST_F(AnalyticsEventManagerTest, PlainEventsAreOneJsonLineEach) {
  analytics->SentEvent("START_COOP");
  analytics->SentEvent("ad_impression", {{"ad_platform", std::string("OfflineMediation")}, {"value", 0.25}});
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "START_COOP");
  EXPECT_FALSE(lines[0].contains("params"));
  EXPECT_EQ(lines[1]["params"]["ad_platform"], "OfflineMediation");
  // 0.25 is exact in binary, so plain equality holds after the trip through JSON.
  EXPECT_EQ(lines[1]["params"]["value"], 0.25);
  EXPECT_TRUE(lines[1]["time"].is_number_integer());
}

}  // namespace
}  // namespace wr

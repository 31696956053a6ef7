#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/RoundRunner.h"
#include "match/GameManager.h"
#include "match/RoundResult.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class RoundRunnerTest : public test::EngineTest {};

TEST_F(RoundRunnerTest, ASceneWithoutAMapIsAnErrorAndPlaysNothing) {
  for (int scene : {0, 19, 40, -1}) {
    std::vector<std::string> lines;
    Log::Capture log;
    RoundRunner runner(scene, 3, [&](const std::string& l) { lines.push_back(l); });
    EXPECT_EQ(runner.Run(*engine), 2) << scene;
    EXPECT_TRUE(log.Contains("is not a map scene")) << scene;
    EXPECT_TRUE(lines.empty());
  }
}

// Only the time from GO to the end of the round is played frame by frame; the rest runs in
// frames of eight physics steps, the most a frame simulates without dropping time.
TEST_F(RoundRunnerTest, FramesAreLongOnlyOutsidePlay) {
  const float wholeFrame = static_cast<float>(Engine::kMaxFixedStepsPerFrame) * Time::fixedDeltaTime();
  auto clock = RoundRunner::FastForwardOutsidePlay([] { return 1.f / 60.f; });
  EXPECT_FLOAT_EQ(clock(), wholeFrame) << "no round: the home scene and loading";
  auto* round = GameObject::Create("GameManager")->AddComponent<GameManager>();
  EXPECT_FLOAT_EQ(clock(), wholeFrame) << "count-down";
  round->isGameStart = true;
  EXPECT_FLOAT_EQ(clock(), 1.f / 60.f) << "in play";
  round->isGameStart = false;
  round->isEndGame = true;
  EXPECT_FLOAT_EQ(clock(), wholeFrame) << "banner and results";
}

TEST(RoundRunnerJson, OneLineHoldsTheRoundReport) {
  RoundResult r{12, "MAP_12", 15, "Rival7", false, true, 48.5, 2910};
  nlohmann::json j = nlohmann::json::parse(RoundRunner::ToJson(r));
  EXPECT_EQ(j["scene"], 12);
  EXPECT_EQ(j["map"], "MAP_12");
  EXPECT_EQ(j["participants"], 15);
  EXPECT_EQ(j["winnerName"], "Rival7");
  EXPECT_EQ(j["playerWin"], false);
  EXPECT_EQ(j["eliminated"], true);
  EXPECT_DOUBLE_EQ(j["seconds"].get<double>(), 48.5);
  EXPECT_EQ(j["frames"], 2910);
  EXPECT_EQ(RoundRunner::ToJson(r).find('\n'), std::string::npos);
}

}  // namespace
}  // namespace wr

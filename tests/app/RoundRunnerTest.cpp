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

// After the first round only the time from GO to the end of a round is played frame by frame;
// the rest runs in frames of eight physics steps, the most a frame simulates without dropping
// time. The first round is played as a window plays it.
TEST_F(RoundRunnerTest, FramesAreLongOnlyOutsidePlayAfterTheFirstRound) {
  const float wholeFrame = static_cast<float>(Engine::kMaxFixedStepsPerFrame) * Time::fixedDeltaTime();
  const float frame = 1.f / 60.f;
  int finished = 0;
  auto clock = RoundRunner::FastForwardOutsidePlay([frame] { return frame; }, finished);
  EXPECT_FLOAT_EQ(clock(), frame) << "the first round's opening";
  auto* round = GameObject::Create("GameManager")->AddComponent<GameManager>();
  EXPECT_FLOAT_EQ(clock(), frame) << "the first count-down";
  round->isGameStart = true;
  EXPECT_FLOAT_EQ(clock(), frame) << "the first round in play";
  round->isGameStart = false;
  round->isEndGame = true;
  finished = 1;
  EXPECT_FLOAT_EQ(clock(), wholeFrame) << "banner and results";
  GameObject::Destroy(&round->gameObject());
  engine->Step(frame);
  EXPECT_FLOAT_EQ(clock(), wholeFrame) << "the way home";
  round = GameObject::Create("GameManager")->AddComponent<GameManager>();
  EXPECT_FLOAT_EQ(clock(), wholeFrame) << "the next count-down";
  round->isGameStart = true;
  EXPECT_FLOAT_EQ(clock(), frame) << "the next round in play";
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

/*
 * Plays rounds back to back on one map scene and turns round results into JSON lines. Run installs
 * a result listener and a scene listener, loads the map and hands control to the engine. Each
 * result is counted and written, and the next load of scene 0 then either replays the map or
 * quits. The serializers are static and keep no state, so the PvP and online runners share them.
 */
#include "app/RoundRunner.h"

#include <nlohmann/json.hpp>

#include "match/GameManager.h"
#include "match/MapID.h"
#include "match/RoundResult.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"

namespace wr {

RoundRunner::RoundRunner(int scene, int rounds, LineSink sink)
    : scene_(scene), rounds_(rounds), sink_(std::move(sink)) {}

RoundRunner::~RoundRunner() {
  // Both listeners capture this, so they must go before the object does. listenerId_ is still 0
  // when Run refused the scene, and there is then no scene listener to remove.
  RoundResult::SetListener(nullptr);
  if (listenerId_) SceneManager::RemoveLoadedListener(listenerId_);
}

bool RoundRunner::IsMapScene(int scene) {
  return scene >= 1 && scene <= kPlayableMaps && SceneManager::HasScene(scene);
}

namespace round_runner {
nlohmann::json Line(const RoundResult& r) {
  nlohmann::json line = {{"scene", r.scene},
                         {"map", r.map},
                         {"participants", r.participants},
                         {"winnerName", r.winnerName},
                         {"playerWin", r.playerWin},
                         {"eliminated", r.eliminated},
                         {"seconds", r.seconds},
                         {"frames", r.frames},
                         {"topScore", r.topScore}};
  if (r.isTeamGame) line["teamScores"] = r.teamScores;
  if (r.pvpRound > 0) {
    line["pvpRound"] = r.pvpRound;
    line["qualified"] = r.qualified;
  }
  return line;
}
}  // namespace round_runner

std::string RoundRunner::ToJson(const RoundResult& r) { return round_runner::Line(r).dump(); }

std::string RoundRunner::ToJson(const RoundResult& r, const OnlinePlace& place) {
  nlohmann::json line = round_runner::Line(r);
  line["online"] = place.online;
  // An offline round leaves these keys out instead of writing them as zeros, so a reader must
  // check "online" first.
  if (place.online) {
    line["room"] = place.room;
    line["peers"] = place.peers;
    line["actor"] = place.actor;
    line["bytesUp"] = place.bytesUp;
    line["bytesDown"] = place.bytesDown;
    line["sessionSeconds"] = place.sessionSeconds;
  }
  return line.dump();
}

std::string RoundRunner::PvpResultJson(bool won, int rounds) {
  return nlohmann::json{{"pvpResult", won ? "won" : "out"}, {"rounds", rounds}}.dump();
}

int RoundRunner::Run(Engine& engine, const std::function<float()>& clock) {
  if (!IsMapScene(scene_)) {
    Log::Error("scene " + std::to_string(scene_) + " is not a map scene");
    return 2;
  }
  RoundResult::SetListener([this](const RoundResult& r) {
    ++finished_;
    sink_(ToJson(r));
  });
  // A finished round goes home; here home means the next round, or the end.
  listenerId_ = SceneManager::AddLoadedListener([this](int number) {
    if (number == 0) OnLeaveRound();
  });
  SceneManager::LoadSceneNow(scene_);
  // finished_ goes in by reference so that the clock sees the count rise; the returned clock must
  // not outlive this runner.
  engine.Run(engine.config().headless ? FastForwardOutsidePlay(clock, finished_) : clock);
  return 0;
}

std::function<float()> RoundRunner::FastForwardOutsidePlay(std::function<float()> clock,
                                                           const int& finishedRounds) {
  return [clock = std::move(clock), &finishedRounds] {
    const GameManager* round = GameManager::Instance;
    // Fast frames do not call the wrapped clock at all, so one that sleeps to keep real time does
    // not hold them up.
    if (finishedRounds == 0 || (round && round->isGameStart)) return clock();
    // The most time one frame simulates without dropping any of it.
    return static_cast<float>(Engine::kMaxFixedStepsPerFrame) * Time::fixedDeltaTime();
  };
}

void RoundRunner::OnLeaveRound() {
  // A return home without a result is not counted: with rounds_ 2 and finished_ 1 the map is
  // loaded again.
  if (finished_ >= rounds_) {
    Engine::Get().Quit();
    return;
  }
  SceneManager::LoadScene(scene_);
}

}  // namespace wr

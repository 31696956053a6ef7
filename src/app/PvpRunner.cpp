#include "app/PvpRunner.h"

#include "app/RoundRunner.h"
#include "frontend/StageManager.h"
#include "match/PlayAgain.h"
#include "match/PvpRun.h"
#include "match/RoundResult.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"

namespace wr {
namespace {
constexpr int kPlayAgainReadFrames = 120;
}  // namespace

PvpRunner::PvpRunner(LineSink sink) : sink_(std::move(sink)) {}

PvpRunner::~PvpRunner() {
  RoundResult::SetListener(nullptr);
  if (listenerId_) SceneManager::RemoveLoadedListener(listenerId_);
}

void PvpRunner::Run(Engine& engine, const std::function<float()>& clock) {
  RoundResult::SetListener([this](const RoundResult& r) { OnRound(r); });
  listenerId_ = SceneManager::AddLoadedListener([this](int number) {
    if (number == 0) OnHomeLoaded();
  });
  // The run ends on its play-again popup; the simulated player reads it for two seconds and
  // answers no.
  int popupFrames = 0;
  const int answer = engine.AddStageHook(EngineStage::Input, [&popupFrames](float) {
    GameObject* popup = GameObject::Find("/Canvas/PlayAgain");
    if (!popup || !popup->activeInHierarchy()) return;
    if (++popupFrames == kPlayAgainReadFrames) popup->GetComponent<PlayAgain>()->OnNo();
  });
  SceneManager::LoadSceneNow(0);
  engine.Run(clock);
  engine.RemoveStageHook(answer);
}

void PvpRunner::OnRound(const RoundResult& r) {
  ++rounds_;
  won_ = r.pvpRound == PvpRun::kRounds && r.playerWin && !r.eliminated;
  sink_(RoundRunner::ToJson(r));
}

void PvpRunner::OnHomeLoaded() {
  if (started_) {
    // The run is over once the game comes home again.
    sink_(RoundRunner::PvpResultJson(won_, rounds_));
    Engine::Get().Quit();
    return;
  }
  started_ = true;
  // The home screen starts a requested run as soon as it is up, whatever the first-run step.
  if (StageManager::Instance) StageManager::Instance->pvpManager.isRePlayPvp = true;
}

}  // namespace wr

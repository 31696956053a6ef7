#include "match/EliminatedManager.h"

#include "match/GameManager.h"
#include "match/MatchServices.h"
#include "match/Player.h"
#include "match/PvpRun.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "services/SoundIds.h"

namespace wr {
namespace {
constexpr float kFireworkPeriod = 2;
}  // namespace

void EliminatedManager::Init(PvpRun& run) {
  std::vector<PlayerInfo> participants;
  if (GameManager* gm = GameManager::Instance)
    for (const Ref<Player>& p : gm->playerList)
      if (p) participants.push_back(p->playerInfo);
  run.CarrySurvivors(participants);
  int eliminated = 0;
  for (const PlayerInfo& p : participants)
    if (p.isEliminated) ++eliminated;
  gameObject().SetActive(true);
  StartRoutine(Show(run, static_cast<int>(participants.size()), eliminated));
}

Routine EliminatedManager::Show(PvpRun& run, int participants, int eliminated) {
  SetCount(participants);
  co_await WaitSeconds(2);
  int left = participants;
  for (int i = 0; i < eliminated; ++i) {
    co_await WaitSeconds(0.1);
    SetCount(--left);
    if (MatchServices::Installed()) MatchServices::Get().PlaySound(sfx::kEliminated, 0.2f);
  }
  co_await WaitSeconds(1);
  if (MatchServices::Installed()) MatchServices::Get().PlayInter(jingle::kCountDown, 1);
  isActiveFireWork = true;
  run.AdvanceRound();
  co_await WaitSeconds(6);
  SceneManager::LoadScene(run.CurrentMapScene());
}

void EliminatedManager::SetCount(int count) {
  if (countPlayer) countPlayer->text = std::to_string(count);
}

void EliminatedManager::Update(float dt) {
  if (!isActiveFireWork || fireworks.empty()) return;
  timeBetweenFire -= dt;
  if (timeBetweenFire >= 0) return;
  timeBetweenFire = kFireworkPeriod;
  const int pick = Random::IntInclusive(0, static_cast<int>(fireworks.size()) - 1);
  if (ParticleSystem* burst = fireworks[static_cast<std::size_t>(pick)].get()) burst->Play();
}

}  // namespace wr

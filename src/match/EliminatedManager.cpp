/*
 * Stages the show between two rounds. Init collects the participants, fills the podiums of the
 * current round, swaps the course camera for its own and starts Show, which sinks the eliminated,
 * cheers the others and loads the next map. newList holds the podiums in use, shared by
 * FillPodiums and Show. The routine keeps a reference to the run, so the run must outlive the
 * show.
 */
#include "match/EliminatedManager.h"

#include <algorithm>

#include "match/GameManager.h"
#include "match/MatchServices.h"
#include "match/Player.h"
#include "match/PvpRun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "services/SoundIds.h"

namespace wr {
namespace {
constexpr float kFireworkPeriod = 2;
}  // namespace

std::vector<Ref<EliminatedFlatform>>& EliminatedManager::PodiumSet(int round) {
  switch (round) {
    case 0:
      return eliminatedFlatforms_Round_1;
    case 1:
      return eliminatedFlatforms_Round_2;
    case 2:
      return eliminatedFlatforms_Round_3;
    default:
      return eliminatedFlatforms_Round_4;
  }
}

void EliminatedManager::Init(PvpRun& run) {
  std::vector<PlayerInfo> participants;
  if (GameManager* gm = GameManager::Instance)
    for (const Ref<Player>& p : gm->playerList)
      if (p) participants.push_back(p->playerInfo);
  gameObject().SetActive(true);
  newList = PodiumSet(run.currentRound);
  // The podiums take what they need from the list before CarrySurvivors receives it.
  const int shown = FillPodiums(participants);
  run.CarrySurvivors(participants);
  LookAtPodiums();
  StartRoutine(Show(run, shown));
}

int EliminatedManager::FillPodiums(const std::vector<PlayerInfo>& participants) {
  // Hides the podium sets of all rounds but the last, so podiums without a participant stay out of
  // sight.
  for (int round = 0; round < PvpRun::kRounds - 1; ++round)
    for (const Ref<EliminatedFlatform>& podium : PodiumSet(round))
      if (podium) podium->gameObject().SetActive(false);
  const std::size_t shown = std::min(newList.size(), participants.size());
  for (std::size_t i = 0; i < shown; ++i) {
    if (!newList[i]) continue;
    newList[i]->gameObject().SetActive(true);
    newList[i]->Init(participants[i]);
  }
  // Cuts off the podiums nobody stands on: 20 podiums and 14 participants leave 14. Show would
  // otherwise read an isEliminated that Init never set.
  newList.resize(shown);
  return static_cast<int>(shown);
}

void EliminatedManager::LookAtPodiums() {
  if (!showCamera) return;
  GameObject* course = GameObject::Find("/Main Camera");
  Camera* shot = showCamera->GetComponent<Camera>();
  if (course && shot)
    if (const Camera* courseView = course->GetComponent<Camera>()) {
      // The show floats in the map's own sky.
      shot->skyTop = courseView->skyTop;
      shot->skyHorizon = courseView->skyHorizon;
      shot->skyBottom = courseView->skyBottom;
    }
  if (course) course->SetActive(false);
  showCamera->SetActive(true);
}

Routine EliminatedManager::Show(PvpRun& run, int shown) {
  int left = shown;
  SetCount(left);
  co_await WaitSeconds(2);
  for (const Ref<EliminatedFlatform>& podium : newList) {
    if (!podium || !podium->isEliminated) continue;
    podium->OnElimiated();
    co_await WaitSeconds(0.1);
    // With 14 shown and 4 of them out, the number steps from 14 to 10, one step about every tenth
    // of a second.
    SetCount(--left);
    // Tested again because the podium may have been destroyed during the wait.
    if (podium) podium->OnDrop();
    if (MatchServices::Installed()) MatchServices::Get().PlaySound(sfx::kEliminated, 0.2f);
  }
  co_await WaitSeconds(1);
  if (MatchServices::Installed()) MatchServices::Get().PlayInter(jingle::kCountDown, 1);
  isActiveFireWork = true;
  if (qualifiedTitle) qualifiedTitle->SetActive(true);
  for (const Ref<EliminatedFlatform>& podium : newList)
    if (podium && !podium->isEliminated) podium->OnQuailited();
  // Must come before the load below, which asks the run for its current map only after the round
  // has moved on.
  run.AdvanceRound();
  co_await WaitSeconds(6);
  SceneManager::LoadScene(run.CurrentMapScene());
}

void EliminatedManager::SetCount(int count) {
  if (countPlayer) countPlayer->text = std::to_string(count);
}

void EliminatedManager::Update(float dt) {
  if (!isActiveFireWork || fireworks.empty()) return;
  // Runs only once Show has set isActiveFireWork; from then on a burst comes about every 2
  // seconds.
  timeBetweenFire -= dt;
  if (timeBetweenFire >= 0) return;
  timeBetweenFire = kFireworkPeriod;
  FireRandomFirework();
}

void EliminatedManager::FireRandomFirework() {
  // The upper end is included, hence the minus one. Update has already returned for an empty list,
  // which would make the range 0 to -1.
  const int pick = Random::IntInclusive(0, static_cast<int>(fireworks.size()) - 1);
  if (ParticleSystem* burst = fireworks[static_cast<std::size_t>(pick)].get()) burst->Emit(kSparksPerBurst);
}

}  // namespace wr

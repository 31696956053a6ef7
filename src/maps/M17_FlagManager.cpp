/*
 * Turns the head count in a zone into progress, arrows, flag and team score. The trigger notices
 * keep the two counts; Update moves the progress only while they differ, then CheckStageFlag
 * either shows a partial stage or captures the zone. isCapture makes sure that a capture adds its
 * point once and that losing the zone takes it back once.
 */
#include "maps/M17_FlagManager.h"

#include <cmath>

#include "match/GameManager.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "match/TeamScoreUI.h"
#include "match/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
namespace m17_flag_manager {

void AddTeamScore(int team, int delta) {
  GameManager* gm = GameManager::Instance;
  if (gm && gm->uiManager && gm->uiManager->teamScoreUI)
    gm->uiManager->teamScoreUI->UpdateTeamScore(team, delta);
}

void Show(const Ref<GameObject>& segment, bool on) {
  if (segment) segment->SetActive(on);
}

}  // namespace m17_flag_manager

using m17_flag_manager::AddTeamScore;
using m17_flag_manager::Show;

// Scales 0 to 12 onto a height of 1.49 to 3.42; a progress of 6 gives 2.455.
float M17_FlagManager::Map(float value) { return value * 1.93f / 12 + 1.49f; }

GameObject* M17_FlagManager::GetrandomPos() const {
  if (point.empty()) return nullptr;
  return point[static_cast<std::size_t>(Random::IntExclusive(0, static_cast<int>(point.size())))].get();
}

void M17_FlagManager::OnTriggerEnter(Collider& other) { Count(other, 1); }
void M17_FlagManager::OnTriggerExit(Collider& other) { Count(other, -1); }

// Enter and exit must come in pairs for the counts to stay right. Any team other than kBlue counts
// as pink.
void M17_FlagManager::Count(Collider& other, int delta) {
  Player* p = ParticipantOf(other);
  if (!p) return;
  if (p->idTeam == kBlue)
    numberOfblue += delta;
  else
    numberOfpink += delta;
}

// An empty zone or a tie freezes everything.
void M17_FlagManager::Update(float dt) {
  if (numberOfpink == numberOfblue) return;
  CheckPlayerOnFlat(dt);
  CheckStageFlag();
}

void M17_FlagManager::CheckPlayerOnFlat(float dt) {
  const bool pinkStronger = numberOfpink > numberOfblue;
  // The lead sets the speed. With 3 pink against 1 blue it is 2 a second: 4 points of blue drain
  // in about 2 seconds, then pink needs about 6 to fill from 0 to 12.
  const float d = static_cast<float>(std::abs(numberOfpink - numberOfblue));
  float& weaker = pinkStronger ? pointOfblue : pointOfpink;
  float& stronger = pinkStronger ? pointOfpink : pointOfblue;
  if (weaker > 0)
    weaker -= dt * d;
  else if (stronger < kFull)
    stronger += dt * d;
}

void M17_FlagManager::CheckStageFlag() {
  const float a = pointOfpink - pointOfblue;
  // Halves round to the even neighbour (the default rounding mode).
  const int index = static_cast<int>(std::nearbyint(std::abs(a)));
  // Also keeps the index inside the 12-element arrow arrays used by ShowProgress.
  if (index < kSegments) {
    ShowProgress(index, a);
    return;
  }
  if (!isCapture) Capture();
}

void M17_FlagManager::ShowProgress(int index, float difference) {
  const auto i = static_cast<std::size_t>(index);
  // The side now stronger decides: it first hides the other team's arrows while that team has
  // progress left, then shows its own.
  if (numberOfpink > numberOfblue) {
    if (pointOfblue > 0)
      Show(arrowBlue[i], false);
    else
      Show(arrowPink[i], true);
  } else {
    if (pointOfpink > 0)
      Show(arrowPink[i], false);
    else
      Show(arrowBlue[i], true);
  }
  // The point is taken back before ownedByTeamId is reset, because that field still says whose it
  // was.
  if (isCapture) {
    isCapture = false;
    AddTeamScore(ownedByTeamId, -1);
  }
  ownedByTeamId = kNoOwner;
  if (flag) {
    flag->material = neutralMat;
    flag->transform().SetLocalPosition(Vec3(0, Map(std::abs(difference)), 0));
  }
}

void M17_FlagManager::Capture() {
  ownedByTeamId = pointOfpink > pointOfblue ? kPink : kBlue;
  if (flag) flag->material = ownedByTeamId == kPink ? pinkMat : blueMat;
  AddTeamScore(ownedByTeamId, 1);
  if (fx) fx->Emit(80);
  isCapture = true;
}

}  // namespace wr

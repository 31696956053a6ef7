/*
 * The update launches only the first wall, once the round runs; each later one needs another
 * `OnActive` call. The safe groups set through `SetNoteSafe` decide where `RandomNote` draws from.
 */
#include "maps/WallMomentManager.h"

#include "maps/BoxMovement.h"
#include "match/GameManager.h"
#include "match/NoteListOnMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace wr {

void WallMomentManager::Update(float) {
  if (isInit || !GameManager::Instance || !GameManager::Instance->isGameStart) return;
  isInit = true;
  OnActive();
}

void WallMomentManager::OnActive() {
  if (boxList.empty()) return;
  // Past the last wall, the list starts over and the pass count rises.
  if (numberOfBox >= static_cast<int>(boxList.size())) {
    numberOfBox = 0;
    ++round_;
  }
  BoxMovement* wall = boxList[static_cast<std::size_t>(numberOfBox)].get();
  ++numberOfBox;
  // Speeds run 2, 2.5, 3 for the first three passes.
  if (wall) wall->Active(kFirstPassSpeed + kSpeedGainPerPass * static_cast<float>(round_));
}

GameObject* WallMomentManager::RandomNote() const {
  if (listNoteSafe.empty()) {
    GameManager* gm = GameManager::Instance;
    NoteListOnMap* notes = gm ? gm->noteListOnMap.get() : nullptr;
    return notes ? notes->GetRandomNotes() : nullptr;
  }
  const auto& group =
      listNoteSafe[static_cast<std::size_t>(Random::IntExclusive(0, static_cast<int>(listNoteSafe.size())))];
  return group ? group->GetRandomNote() : nullptr;
}

}  // namespace wr

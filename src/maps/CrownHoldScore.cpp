#include "maps/CrownHoldScore.h"

#include "match/GameManager.h"
#include "match/Player.h"
#include "match/ScoreShowManager.h"
#include "match/UIManager.h"

namespace wr {

void CrownHoldScore::Update(float dt) {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->isGameStart) return;
  ShowBoard();
  Player* crowned = gm->playerKeepCrown.get();
  if (crowned != holder_.get()) {
    // A stolen crown starts its new holder's second afresh.
    holder_ = crowned;
    heldSeconds = 0;
  }
  if (!crowned) return;
  heldSeconds += dt;
  if (heldSeconds < 1) return;
  heldSeconds -= 1;
  crowned->AddScore(1);
}

// The board slides in with the first frame of the round, as on the other score maps.
void CrownHoldScore::ShowBoard() {
  if (boardShown_) return;
  boardShown_ = true;
  GameManager* gm = GameManager::Instance;
  ScoreShowManager* board = gm->uiManager ? gm->uiManager->scoreShowManager.get() : nullptr;
  if (board && !board->isPanelIn) board->SetPanelToPos();
}

}  // namespace wr

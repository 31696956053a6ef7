#include "maps/Goal_Scoccer.h"

#include "maps/MapManager_11.h"
#include "match/GameManager.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "match/Tags.h"
#include "match/TeamScoreUI.h"
#include "match/UIManager.h"
#include "platform/core/GameObject.h"

namespace wr {

void Goal_Scoccer::OnTriggerEnter(Collider& other) {
  GameObject& ball = BodyOf(other);
  // A ball already scored is on its way out: it must not score twice or bring two new balls.
  if (ball.tag() != tags::kSoccerBall || ball.isDestroying()) return;
  Score(ball);
}

void Goal_Scoccer::Score(GameObject& ball) {
  GameManager* gm = GameManager::Instance;
  if (gm && gm->uiManager && gm->uiManager->teamScoreUI)
    gm->uiManager->teamScoreUI->UpdateTeamScore(ScoringTeam(), 1);
  if (mapManager) mapManager->SpawnGoalFx(ball.transform().position());
  GameObject::Destroy(&ball);
  if (mapManager) mapManager->SpawnNewBall();
  if (!gm) return;
  // Bots chasing the ball that went in pick a ball again.
  for (const Ref<Player>& p : gm->playerList)
    if (p && !p->isMainPlayer) p->target.Reset();
}

}  // namespace wr

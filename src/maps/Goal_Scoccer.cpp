#include "maps/Goal_Scoccer.h"

#include "maps/MapManager_11.h"
#include "match/GameManager.h"
#include "match/MatchNetwork.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"

namespace wr {

void Goal_Scoccer::OnTriggerEnter(Collider& other) {
  GameObject& ball = BodyOf(other);
  // A ball already scored is on its way out: it must not score twice or bring two new balls.
  if (ball.tag() != tags::kSoccerBall || ball.isDestroying() || !mapManager) return;
  if (MatchNetwork* online = MatchNetwork::Running())
    ScoreOnline(*online, ball);
  else
    Score(ball);
}

void Goal_Scoccer::Score(GameObject& ball) {
  mapManager->GoalScored(ScoringTeam(), ball.transform().position());
  mapManager->RemoveBall(ball);
  mapManager->SpawnNewBall();
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  // Bots chasing the ball that went in pick a ball again.
  for (const Ref<Player>& p : gm->playerList)
    if (p && !p->isMainPlayer) p->target.Reset();
}

// Only the master's goals count: the others' copies of the ball merely follow its stream, and
// every peer scores on the master's message.
void Goal_Scoccer::ScoreOnline(MatchNetwork& online, GameObject& ball) {
  if (!online.IsMasterClient()) return;
  online.SendRPCInt("AddScoreSoccerTeam", MessageTarget::All, idTeam);
  mapManager->RemoveBall(ball);
}

}  // namespace wr

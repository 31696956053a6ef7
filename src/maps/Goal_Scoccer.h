#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class MapManager_11;
class MatchNetwork;

// A goal of the ball game (a trigger inside the net): a ball that enters scores for the
// team attacking it and a new ball is put on the centre spot; online the master client's
// goals alone count, for every peer.
class Goal_Scoccer : public Component {
 public:
  int idTeam = 0;  // the team that defends this goal
  Ref<MapManager_11> mapManager;

  // The team a ball in this goal scores for.
  int ScoringTeam() const { return 1 - idTeam; }

  void OnTriggerEnter(Collider& other) override;

 private:
  void Score(GameObject& ball);
  void ScoreOnline(MatchNetwork& online, GameObject& ball);
};

}  // namespace wr

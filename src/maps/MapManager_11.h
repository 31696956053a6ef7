#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

// MAP_11, the ball game: kicks off the balls when the round starts, puts a new one on the
// centre spot after every goal and shows the goal effect. Online the master client alone puts
// balls in play, through the session, so every peer plays the same ball.
class MapManager_11 : public Component {
 public:
  // Offline two balls share the pitch, so both teams always have something to chase.
  static constexpr int kStartBalls = 2;
  // A ball this far under the centre spot has left the pitch and is put back in play.
  static constexpr float kLostBallDepth = 8;
  static constexpr int kGoalConfetti = 120;
  static constexpr float kGoalFxSeconds = 3;

  std::array<Ref<GameObject>, 2> goals;  // index = the team that defends it
  std::string ballTemplate = "SoccerBall";
  Ref<GameObject> spawnBallPos;
  Ref<GameObject> ballParent;
  std::string goalFx = "GoalFx";
  bool isBallStarted = false;

  void SpawnBallStart();
  void SpawnNewBall();
  void SpawnGoalFx(Vec3 position);
  // `scoringTeam` gains a point, with the goal effect at `fxPosition`.
  void GoalScored(int scoringTeam, Vec3 fxPosition);
  // Takes a ball out of play; online it goes for every peer.
  void RemoveBall(GameObject& ball);
  // The goal the master saw, as every peer receives it: `Team` defends the goal it went in.
  void AddScoreSoccerTeam(int Team);
  // The balls in play, leaving out one already scored and on its way out.
  int BallCount() const;
  GameObject* BallAt(int index) const;

  void Update(float dt) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ReplaceLostBalls();
  void AdoptBall(GameObject& ball);
};

}  // namespace wr

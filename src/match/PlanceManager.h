#pragma once
#include "platform/core/Component.h"

namespace wr {

// The fall plane under the map: falling off respawns or eliminates, by the map's rule.
class PlanceManager : public Component {
 public:
  bool isMoveToPos = false;
  bool isEliminated = false;

  void OnTriggerEnter(Collider& other) override;
  void CheckVictoryOnPlance();

 private:
  // Participants not out, the player who fell not counted (he is never marked out).
  int StillStanding() const;

  long long endFrame_ = -1;  // the frame in which a fall ended the round
  bool playerFell_ = false;
};

}  // namespace wr

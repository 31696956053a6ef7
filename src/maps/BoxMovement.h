#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/nav/BezierCurve.h"

namespace wr {

class AudioSource;
class BezierPath;
class ListNoteManager;
class WallMomentManager;

// One moving wall of the wall map: once launched it runs along its path at its speed,
// launches the next wall part of the way along, and hides at the path's end.
class BoxMovement : public Component {
 public:
  Ref<BezierPath> pathCreator;  // the route the wall follows
  EndOfPath endOfPathInstruction = EndOfPath::Stop;
  float speed = 2;
  float distanceTravelled = 0;
  bool isActive = false;
  Ref<WallMomentManager> wallMomentManager;  // found among the parents when not set
  bool isCallNext = false;
  float callNextAtValue = 0.5f;                     // fraction of the path at which the next wall starts
  std::vector<Ref<ListNoteManager>> listNoteAllow;  // the groups safe while this wall moves
  Ref<AudioSource> launchSound;                     // the rumble of a wall coming in, when set

  // Starts the wall from the path's beginning and sends every bot to a point it leaves safe.
  void Active(float newSpeed);
  // Fraction of the path run so far.
  float progress() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate(float dt) override;

 private:
  void FollowPath();
  int pathListener_ = 0;
};

}  // namespace wr

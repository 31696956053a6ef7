#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

// A floor piece that sinks deep out of the course and comes back, for ever, with its own
// pause (2 to 4 s) before each move. While it is away from its raised height its navmesh
// cut-out is on, so bots do not plan across it.
class MoveUpDown : public Component {
 public:
  static constexpr float kLoweredHeight = -20;
  static constexpr float kRaisedHeight = 27.3f;
  static constexpr float kCutBelowHeight = 27;
  static constexpr float kMoveSeconds = 2;
  static constexpr int kShortestPause = 2, kLongestPause = 4;
  static constexpr float kWarningSeconds = 0.75f;  // the look trembles before it sinks

  Ref<GameObject> navCut;
  Ref<GameObject> look;  // optional: the drawn part that trembles as a warning
  float pause = 0;       // seconds before each move, drawn once when started

  void Active();
  void Update(float dt) override;

 private:
  bool isStarted_ = false;
};

}  // namespace wr

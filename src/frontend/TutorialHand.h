#pragma once
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace wr {

class Canvas;
class RectTransform;

// A tutorial hint: lifts its control above the tutorial overlay and moves a hand back and
// forth beside it along the local x axis, looping until the hint is taken away.
class TutorialHand : public Component {
 public:
  Ref<Canvas> raise;        // a nested canvas on the control, drawn above the overlay when on
  Ref<RectTransform> hand;  // hidden while the hint is off
  float moveToX = -150;     // the hand's turning point

  void Show();
  void Hide();

 private:
  Tween swing_;
  float restX_ = 0;
};

}  // namespace wr

#pragma once
#include "platform/core/Component.h"

namespace wr {

class Image;
class LoadingManager;
class Text;

// Draws the loading screen and the waiting lobby from the loading manager's state.
class LoadingScreenView : public Component {
 public:
  Ref<LoadingManager> loading;
  Ref<GameObject> screen;  // everything shown while the bar runs
  Ref<Image> backdrop;
  Ref<Image> fill;
  Ref<GameObject> connectInfo;
  Ref<Text> waitingText;
  Ref<Text> estimatedText;

 protected:
  void LateUpdate(float dt) override;
};

}  // namespace wr

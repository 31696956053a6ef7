#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace wr {

// A timeline of child tweens and callbacks, played as one tween (linear time by default).
class SequenceCore : public TweenCore {
 public:
  SequenceCore() {
    ease = Ease::Linear;
    easeParams = DefaultEaseParams(Ease::Linear);
  }

  void Place(float at, std::shared_ptr<TweenCore> child);
  void PlaceCallback(float at, std::function<void()> fn);
  void Extend(float seconds) { duration += seconds; }
  float lastStart() const { return lastStart_; }

 protected:
  void Render(float t) override;
  void Release() override;

 private:
  struct Item {
    float at;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
    float shown = -1;  // child position last shown, -1 before it is reached
  };
  void Show(Item& item, float time, bool forward);

  std::vector<Item> items_;
  float lastStart_ = 0;
  float time_ = 0;
};

}  // namespace wr

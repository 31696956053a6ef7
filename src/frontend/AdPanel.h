#pragma once
#include <functional>

#include "platform/core/Component.h"

namespace wr {

class Button;
class Image;
class Text;

// The full-screen ad of the desktop build: a countdown and a close button. An ad watched to
// the end reports so (a rewarded ad then pays); closing it early does not.
class AdPanel : public Component {
 public:
  Ref<Text> countdownText;
  Ref<Text> titleText;
  Ref<Image> progress;  // fills as the ad plays
  Ref<Button> closeBtn;

  using Finished = std::function<void(bool watchedToTheEnd)>;
  // Shows an ad of `seconds`; `done` runs once when it closes.
  void Play(bool rewarded, float seconds, Finished done);
  void OnClose();
  bool isPlaying() const { return static_cast<bool>(done_); }
  float remaining() const { return remaining_; }

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  void Finish(bool watched);
  void ShowCountdown();
  Finished done_;
  float length_ = 0;
  float remaining_ = 0;
  bool rewarded_ = false;
};

}  // namespace wr

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class AudioSource;

// One pusher of a bank: at the push moment of its animation it throws everyone within
// reach of its glove backwards (along world -Z).
class PushBackEvent : public Component {
 public:
  static constexpr float kReach = 1;
  static constexpr float kPower = 500;

  Ref<GameObject> center;      // the glove's striking point
  Ref<AudioSource> pushSound;  // the thump of the glove, when set

  void OnPushBack();
  void OnAnimationEvent(const std::string& name) override;
};

}  // namespace wr

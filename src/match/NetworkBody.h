#pragma once
#include <cstdint>
#include <deque>
#include <functional>

#include "platform/core/Component.h"
#include "platform/net/wire/WireValues.h"

namespace wr {

// A participant's presence online. On its owner's peer it streams the body's pose and
// animation 20 times a second; on the other peers the body is kinematic, follows the stream
// about 100 ms behind between the two poses around that moment, and plays the owner's
// animation. Offline it is switched off.
class NetworkBody : public Component {
 public:
  static constexpr float kSendInterval = 0.05f;
  static constexpr double kRenderDelay = 0.1;
  static constexpr std::size_t kKeptPoses = 16;

  struct Sample {
    double time = 0;
    wire::ObjectPose pose;
  };

  std::int32_t owner = 0;  // the actor number of the peer that created it
  std::uint32_t objectId = 0;
  bool isMine = true;
  std::function<void(const wire::ObjectPose& pose)> sendPose;

  // Another peer's body: no local physics moves it.
  void BecomeRemote();
  // A pose from the owner, received at `time` (game seconds).
  void OnPose(const wire::ObjectPose& pose, double time);

  // The pose at `time` between `a` and `b` (clamped to them).
  static wire::ObjectPose Interpolate(const Sample& a, const Sample& b, double time);
  // The animation bools that travel with the pose, one bit each.
  static std::vector<std::uint8_t> PackAnimation(bool walk, bool grab, bool fall);

  void Update(float dt) override;

 private:
  void Stream(float dt);
  void Follow();
  void Apply(const wire::ObjectPose& pose);
  wire::ObjectPose CurrentPose() const;

  std::deque<Sample> samples_;
  float sendTimer_ = 0;
};

}  // namespace wr

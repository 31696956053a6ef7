#pragma once
#include "platform/core/Component.h"
#include "platform/net/RoomClient.h"

namespace wr {

enum class Reachability { Unknown, Unreachable, Reachable };

// The desktop's stand-in for the device's network reachability: whether the room service
// answers. While it has not answered, a short connection attempt is made every few seconds;
// the first greeting settles it and the probe hangs up.
class ServiceReachability : public Component {
 public:
  float attemptSeconds = 1.5f;  // a service on the network answers well within this
  float retrySeconds = 1.f;

  Reachability reachability() const { return reachability_; }

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  void StartAttempt();
  void EndAttempt(Reachability result);

  RoomClient probe_;
  Reachability reachability_ = Reachability::Unknown;
  bool attempting_ = false;
  bool answered_ = false;
  float attemptLeft_ = 0;
  float retryIn_ = 0;
};

}  // namespace wr

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class GameObject;
class ServiceReachability;

// The no-internet popup of the co-op panel: shown while the network is reported unreachable,
// and gone for good once it has been reached.
class CheckInternet : public Component {
 public:
  bool isConnect = false;
  Ref<GameObject> connectPopup;
  Ref<ServiceReachability> reachability;

 protected:
  void Update(float dt) override;
};

}  // namespace wr

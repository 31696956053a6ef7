#pragma once
#include "platform/core/Component.h"

namespace wr {

// A weighing zone of a seesaw: counts the participants inside its trigger.
class CountPlayerInZone : public Component {
 public:
  int countPlayer = 0;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace wr

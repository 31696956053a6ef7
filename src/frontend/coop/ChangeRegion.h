#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;
class CoopPanelManager;
class Dropdown;

// The region picker: one of the service's seven regions; confirming reconnects there.
class ChangeRegion : public Component {
 public:
  Ref<Button> confirmBtn;
  Ref<Dropdown> dropdown;  // its options are the region codes in picker order
  Ref<CoopPanelManager> coopPanelManager;

  void Init();
  void OnConfirm();

 protected:
  void Start() override;
};

}  // namespace wr

#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;

// Shown when the PvP button finds no gold ticket: a rewarded ad pays the entry instead.
class PopupPvpWarning : public Component {
 public:
  static constexpr int kFreePvpReward = 3;  // the rewarded-ad kind of a free PvP run

  Ref<Button> freePlayBtn;
  Ref<Button> closeBtn;

  void Open();
  void OnFreePlay();
  void OnClose();

 protected:
  void Start() override;
};

}  // namespace wr

#pragma once
#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace wr {

// An on/off switch: each click flips isOn, shows or hides `checkmark` and tells the listeners.
class Toggle : public Button {
 public:
  Ref<GameObject> checkmark;

  bool isOn() const { return isOn_; }
  // Sets the state; listeners hear of it only when notify is on and the state changed.
  void SetIsOn(bool on, bool notify = true);
  void AddValueListener(std::function<void(bool)> fn) { valueListeners_.push_back(std::move(fn)); }

  void Start() override { ShowCheckmark(); }

 protected:
  void OnClicked() override { SetIsOn(!isOn_); }

 private:
  void ShowCheckmark();
  bool isOn_ = false;
  std::vector<std::function<void(bool)>> valueListeners_;
};

}  // namespace wr

#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wr {

class RectTransform;
class Text;

// The home screen's toast: one short message at a time, shown for 3 s. A message asked for
// while one shows is dropped, not queued, so a burst of taps never builds a backlog.
class DialogManager : public Component {
 public:
  Ref<RectTransform> banner;
  Ref<Text> text;
  Ref<RectTransform> icon;

  void ActiveDialog(const std::string& mess);
  bool isShowing() const { return isShowing_; }

  static constexpr float kShowSeconds = 3;

 protected:
  void OnDisable() override;

 private:
  Routine Show(std::string mess);
  void HideAll();
  bool isShowing_ = false;
};

}  // namespace wr

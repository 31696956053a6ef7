#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace wr {

// The "3, 2, 1, GO!" that opens a round; its end starts the round.
class CountDownManager : public Component {
 public:
  static constexpr int kFrom = 3;

  Ref<Text> countTxt;  // the big number in the middle of the screen
  bool isCounting = false;

  void Init();
  void EventSound();
  void CooldownComplete();
  void GetBGM();

 private:
  Routine CountDown();
  void Show(const std::string& text);
};

}  // namespace wr

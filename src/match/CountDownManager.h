#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wr {

// The "3, 2, 1, GO!" that opens a round; its end starts the round.
class CountDownManager : public Component {
 public:
  static constexpr int kFrom = 3;

  std::string countTxt;  // what the display shows now; empty when hidden
  bool isCounting = false;

  void Init();
  void EventSound();
  void CooldownComplete();
  void GetBGM();

 private:
  Routine CountDown();
};

}  // namespace wr

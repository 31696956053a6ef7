#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace wr {

// The counter of participants still in play on last-one-standing maps: it slides in when
// the round starts and counts down with each elimination.
class PlayerLeft : public Component {
 public:
  Ref<Text> playerleftText;

  // At the end of the count-down; does nothing on maps without the counter.
  void Init();
  void UpdatePlayerleft(int playerRemain);

  // "n/1": n left, and one of them will win; in a PvP run "n/q" with q the qualifiers.
  static std::string FormatRemain(int playerRemain);

 private:
  static bool IsShownOnThisMap();
};

}  // namespace wr

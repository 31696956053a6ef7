#pragma once
#include "platform/core/Object.h"

namespace wr {

class Text;

// A minigame's currency counter counting up from `from` to `to` in 0.5 s, with thousands
// separators.
void CountUp(const Ref<Text>& text, int from, int to);

}  // namespace wr

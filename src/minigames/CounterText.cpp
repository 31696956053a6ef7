/*
 * Runs a label through the whole numbers with a tween whose callback tests its own reference at
 * each step, as the label may go before the count ends.
 */
#include "minigames/CounterText.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "progression/NumberText.h"

namespace wr {
namespace counter_text {
constexpr float kCounterSeconds = 0.5f;
}

void CountUp(const Ref<Text>& text, int from, int to) {
  if (!text) return;
  Ref<Text> label = text;
  Tweens::Counter(from, to, counter_text::kCounterSeconds, [label](int v) {
    if (label) label->text = WithThousands(v);
  }).SetTarget(*text, text.get());
}

}  // namespace wr

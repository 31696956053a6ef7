#pragma once
#include "platform/core/Component.h"

namespace wr {

// The round-over banner, then the result stage, then home.
class RoundOverManager : public Component {
 public:
  static constexpr double kResultSeconds = 5;

  Ref<GameObject> banner;
  Ref<GameObject> textSprite;
  Ref<GameObject> eliminatedBanner;      // shown instead when the player was eliminated
  Ref<GameObject> eliminatedTextSprite;
  bool isEliminated = false;
  float bannerFill = 0;

  Routine ShowBanner(bool isEliminated);
};

}  // namespace wr

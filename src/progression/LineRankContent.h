#pragma once
#include "platform/core/Component.h"

namespace wr {

class Image;
class Text;

// One line of the league table; the ranking fills it.
class LineRankContent : public Component {
 public:
  Ref<Image> banner;
  Ref<Text> rank;
  Ref<Text> namePlayer;
  Ref<Text> score;
  bool isPlayer = false;
};

}  // namespace wr

#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;
class Text;

// The player's league position on the home screen; pressing it opens the ranking.
class RankInfo : public Component {
 public:
  Ref<Text> rank;
  Ref<Button> btn;

  void Init(int value);
  void OnClick();

 protected:
  void Start() override;
};

}  // namespace wr

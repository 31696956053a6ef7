#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;

// The home screen's ranking button.
class RankButton : public Component {
 public:
  Ref<Button> btn;
  void OnClick();

 protected:
  void Start() override;
};

// Opens the ranking, closing the skin shop first when it is open.
void OpenRanking();

}  // namespace wr

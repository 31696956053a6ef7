#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wr {

class Button;
class NamePanel;
class RankInfo;
class Text;

// The player's name badge on the home screen, with the edit button of the name panel.
class PlayerUIInfo : public Component {
 public:
  Ref<Text> namePlayer;
  Ref<Button> editNameBtn;
  Ref<NamePanel> namePanel;
  Ref<RankInfo> rankInfo;

  void Init(const std::string& name);
  void OnEditNameClick();

 protected:
  void Start() override;
};

}  // namespace wr

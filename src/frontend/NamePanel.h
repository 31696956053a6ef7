#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wr {

class Button;
class InputField;
class Text;

// Renames the player: the new name goes into the player's league row, the name badge and
// the ranking.
class NamePanel : public Component {
 public:
  Ref<InputField> inputField;
  Ref<Button> confirmBtn;
  Ref<Button> closeBtn;
  Ref<Text> warningText;

  // The warning for a name, or an empty text for a name that may be used.
  static std::string Validate(const std::string& name);

  void Open();
  void OnConfirmClick();
  void OnClose();

 protected:
  void Start() override;
};

}  // namespace wr

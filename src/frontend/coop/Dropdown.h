#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Button;
class GameObject;
class Text;

// A drop-down list: the header shows the chosen option; pressing it opens the options, and
// picking one chooses it and closes them.
class Dropdown : public Component {
 public:
  Ref<Button> header;
  Ref<Text> captionText;
  Ref<GameObject> optionList;
  std::vector<Ref<Button>> optionButtons;  // in the order of `options`
  std::vector<std::string> options;

  int value() const { return value_; }
  void SetValue(int index);
  void ToggleList();
  bool isListOpen() const;

 protected:
  void Start() override;

 private:
  int value_ = 0;
};

}  // namespace wr

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wr {

// A one-line text entry. A press focuses it; while focused, typed text (Input::inputString) is
// added up to characterLimit code points, "backspace" removes the last one, and "return" or a
// press elsewhere ends the edit (onEndEdit). The placeholder shows while the text is empty.
class InputField : public Component, public IPointerHandler {
 public:
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  int characterLimit = 0;  // 0: no limit
  Vec4 caretColor{0.2f, 0.2f, 0.25f, 1};

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool isFocused() const { return focused_; }
  void Focus();
  void EndEdit();
  void AddValueListener(std::function<void(const std::string&)> fn) {
    valueListeners_.push_back(std::move(fn));
  }
  void AddEndEditListener(std::function<void(const std::string&)> fn) {
    endListeners_.push_back(std::move(fn));
  }

  // The window's on-screen keyboard / IME switch; unset, focusing needs nothing more.
  static void SetTextInputHooks(std::function<void()> start, std::function<void()> stop);

  void Start() override;
  void Update(float dt) override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent&) override;

 private:
  void Type(const std::string& typed);
  void Show();
  void PlaceCaret();
  void Changed();

  std::string text_;
  bool focused_ = false;
  long long pressedFrame_ = -1;
  Ref<RectTransform> caret_;
  std::vector<std::function<void(const std::string&)>> valueListeners_, endListeners_;
};

}  // namespace wr

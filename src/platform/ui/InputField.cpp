/*
 * Keeps a string in step with its label, placeholder and caret, and feeds it typed text while
 * focused. SetText and backspace both end in Changed, which refreshes the visuals before telling
 * the value listeners. Focus and EndEdit act only on a real change of state, so the shared start
 * and stop hooks run once per change.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"

namespace wr {
namespace {
struct TextInputHooks {
  std::function<void()> start, stop;
};
TextInputHooks& Hooks() {
  static TextInputHooks h;
  return h;
}
constexpr float kCaretWidth = 4;
}  // namespace

void InputField::SetTextInputHooks(std::function<void()> start, std::function<void()> stop) {
  Hooks() = {std::move(start), std::move(stop)};
}

void InputField::Start() {
  if (textComponent) {
    caret_ = RectTransform::Create("Caret", &textComponent->transform());
    auto* img = caret_->gameObject().AddComponent<Image>();
    img->color = caretColor;
    img->raycastTarget = false;
  }
  Show();
}

void InputField::SetText(std::string text) {
  auto cps = DecodeUtf8(text);
  // The limit counts code points, so a cut never splits a UTF-8 sequence: a limit of 5 turns
  // "añadir" into "añadi", which is 6 bytes.
  if (characterLimit > 0 && static_cast<int>(cps.size()) > characterLimit) {
    cps.resize(characterLimit);
    text = EncodeUtf8(cps);
  }
  // Compared after the cut, so typing into a full field changes nothing and calls no listener.
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void InputField::Changed() {
  Show();
  // Runs over a copy, because a listener may add another and reallocate the vector.
  auto run = valueListeners_;
  for (auto& fn : run) fn(text_);
}

void InputField::Focus() {
  if (focused_) return;
  focused_ = true;
  if (Hooks().start) Hooks().start();
  Show();
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the hook and listeners run, so an EndEdit called from one of them returns at
  // once.
  focused_ = false;
  if (Hooks().stop) Hooks().stop();
  Show();
  auto run = endListeners_;
  for (auto& fn : run) fn(text_);
}

void InputField::OnPointerDown(const PointerEvent&) {
  pressedFrame_ = Time::frameCount();
  Focus();
}

void InputField::OnDisable() { EndEdit(); }

void InputField::Type(const std::string& typed) {
  // Only printable text: line breaks and control keys arrive as keys, not as text.
  std::string clean;
  // The unsigned cast keeps UTF-8 bytes from 0x80 up, which are negative where char is signed.
  for (char c : typed)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
  if (clean.empty()) return;
  SetText(text_ + clean);
}

void InputField::Update(float) {
  if (!focused_) return;
  bool pressedAnywhere = Input::GetMouseButtonDown(0);
  for (const Touch& t : Input::touches()) pressedAnywhere |= t.phase == TouchPhase::Began;
  // A press on this field stored the current frame, so it does not count as a press elsewhere.
  if (pressedAnywhere && pressedFrame_ != Time::frameCount()) {
    EndEdit();
    return;
  }
  Type(Input::inputString());
  if (Input::GetKeyDown("backspace") && !text_.empty()) {
    PopUtf8(text_);
    Changed();
  }
  if (Input::GetKeyDown("return")) EndEdit();
  PlaceCaret();
}

void InputField::Show() {
  if (textComponent) textComponent->text = text_;
  if (placeholder) placeholder->gameObject().SetActive(text_.empty());
  PlaceCaret();
}

void InputField::PlaceCaret() {
  if (!caret_) return;
  bool blinkOn = std::fmod(Time::realtimeSinceStartup(), 1.0) < 0.5;
  caret_->gameObject().SetActive(focused_ && blinkOn);
  if (!focused_ || !textComponent) return;
  Text::Layout l = textComponent->ComputeLayout();
  float h = textComponent->fontSize * 1.1f;
  caret_->SetSizeDelta({kCaretWidth, h});
  // At font size 40 the caret is 44 tall with its centre 12 above the baseline, reaching from 10
  // below to 34 above.
  caret_->transform().SetLocalPosition({l.end.x + kCaretWidth, l.end.y + textComponent->fontSize * 0.3f, 0});
}

}  // namespace wr

/*
 * Keeps one chosen index and its caption in step: a pressed option and outside code both go
 * through SetValue.
 */
#include "frontend/coop/Dropdown.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace wr {

void Dropdown::Start() {
  if (header) header->AddListener([this] { ToggleList(); });
  for (std::size_t i = 0; i < optionButtons.size(); ++i)
    if (optionButtons[i])
      optionButtons[i]->AddListener([this, i] {
        SetValue(static_cast<int>(i));
        if (optionList) optionList->SetActive(false);
      });
  // Fills the caption for the initial option, or for one set before Start.
  SetValue(value_);
}

void Dropdown::SetValue(int index) {
  // An index outside the options leaves choice and caption as they were: with 7 options, -1 and 7
  // are ignored.
  if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return;
  value_ = index;
  if (captionText) captionText->text = options[static_cast<std::size_t>(index)];
}

void Dropdown::ToggleList() {
  if (optionList) optionList->SetActive(!optionList->activeSelf());
}

bool Dropdown::isListOpen() const { return optionList && optionList->activeSelf(); }

}  // namespace wr

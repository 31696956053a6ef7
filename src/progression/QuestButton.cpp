/*
 * Opens the quest panel on a press and shows a badge with the count that QuestManager hands to
 * Init.
 */
#include "progression/QuestButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMotion.h"
#include "progression/QuestManager.h"

namespace wr {

void QuestButton::Awake() {
  btn = GetComponent<Button>();
  if (btn) btn->AddListener([this] { OnClick(); });
}

void QuestButton::Init(int value) {
  if (warningDotObject) warningDotObject->SetActive(value > 0);
  // At zero or below the badge has just been hidden, so its text and pop are left alone.
  if (value <= 0) return;
  if (text_warning) text_warning->text = std::to_string(value);
  if (warningDotObject) UiMotion::PopWith(warningDotObject->transform(), 0.2f, 0.2f);
}

void QuestButton::OnClick() {
  if (questManager) questManager->OnOpen();
}

}  // namespace wr

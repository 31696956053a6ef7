/*
 * Connects the icon's button to its picker; the id is read at press time, so it may be numbered
 * after Awake.
 */
#include "match/SlotIcon.h"

#include "match/ChatIconButton.h"
#include "platform/ui/Button.h"

namespace wr {

void SlotIcon::Awake() {
  if (!btn) btn = GetComponent<Button>();
  if (btn)
    btn->AddListener([this] {
      if (picker) picker->ShowIconChat(id);
    });
}

}  // namespace wr

/*
 * Shows a desktop hint once, with the stored number "MoveWin" as the mark that it has been seen.
 */
#include "frontend/MoveDemoForWin.h"

#include "frontend/StageManager.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiMotion.h"

namespace wr {

void MoveDemoForWin::Offer() {
  bool desktop = StageManager::Instance && StageManager::Instance->isPCGame;
  if (!desktop || Prefs::GetInt("MoveWin") != 0) return;
  // Marked before it is shown, so a later call returns above and adds no second listener.
  Prefs::SetInt("MoveWin", 1);
  if (closeBtn) closeBtn->AddListener([this] { Close(); });
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
}

void MoveDemoForWin::Close() { gameObject().SetActive(false); }

}  // namespace wr

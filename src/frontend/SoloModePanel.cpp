/*
 * Offers a random online map or a chosen one, and leaves the online work to two callbacks that may
 * be unset. Picking a map hides this panel and opens the map-selection screen.
 */
#include "frontend/SoloModePanel.h"

#include "frontend/SelectMapManager.h"
#include "frontend/StageUIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiMotion.h"

namespace wr {

void SoloModePanel::Start() {
  if (allMapsBtn) allMapsBtn->AddListener([this] { OnAllMaps(); });
  if (selectMapBtn) selectMapBtn->AddListener([this] { OnSelectMap(); });
  if (closeBtn) closeBtn->AddListener([this] { OnClose(); });
}

void SoloModePanel::Open() {
  // Checked at each opening, so a callback set after Start still brings the button up.
  if (allMapsBtn) allMapsBtn->gameObject().SetActive(static_cast<bool>(joinRandomRoom));
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
}

void SoloModePanel::OnAllMaps() {
  // The panel is not hidden here, unlike in the other two choices.
  if (joinRandomRoom) joinRandomRoom();
}

void SoloModePanel::OnSelectMap() {
  gameObject().SetActive(false);
  if (StageUIManager* home = StageUIManager::Instance; home && home->selectMapManager)
    home->selectMapManager->Open();
}

void SoloModePanel::OnClose() {
  if (setRoomNotPublic) setRoomNotPublic();
  gameObject().SetActive(false);
}

}  // namespace wr

/*
 * Fills the region label from the session's region and player count, and opens the region picker
 * when the button is pressed.
 */
#include "frontend/coop/ChangeRegionButton.h"

#include "frontend/coop/ChangeRegion.h"
#include "online/NetworkManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace wr {

void ChangeRegionButton::Start() {
  if (changeRegionBtn)
    changeRegionBtn->AddListener([this] {
      if (changeRegion) changeRegion->Init();
    });
}

// With 12 players counted in region "eu" the label reads "Region: eu | Online: 262".
std::string ChangeRegionButton::RegionLabel(const std::string& region, std::uint32_t playersOnRegion) {
  return "Region: " + region + " | Online: " + std::to_string(playersOnRegion + kOnlineShownExtra);
}

void ChangeRegionButton::GetRegion() {
  NetworkManager* session = NetworkManager::Instance;
  if (session && regionText)
    regionText->text = RegionLabel(session->CurrentRegion(), session->PlayersOnRegion());
}

}  // namespace wr

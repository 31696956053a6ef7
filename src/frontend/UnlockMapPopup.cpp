/*
 * Looks for a locked map to offer, shows its picture and enlarges its card, or hides itself again
 * when there is none. Unlocking is passed on to the card, and the popup closes straight after.
 */
#include "frontend/UnlockMapPopup.h"

#include "frontend/MapContent.h"
#include "frontend/SelectMapManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiMotion.h"
#include "services/StageServices.h"

namespace wr {
namespace {
constexpr float kOfferedScale = 1.3f;
}

void UnlockMapPopup::Start() {
  if (!selectMapManager) selectMapManager = GetComponentInParent<SelectMapManager>();
}

void UnlockMapPopup::Init() {
  if (!selectMapManager) selectMapManager = GetComponentInParent<SelectMapManager>();
  // Init can run on every opening; binding the buttons again would make one press unlock twice.
  if (!bound_) {
    bound_ = true;
    if (closebtn) closebtn->AddListener([this] { OnClose(); });
    if (unlockBtn) unlockBtn->AddListener([this] { OnUnlock(); });
  }
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
  SkinData* save = Stage::Save();
  std::vector<MapContent*> cards = selectMapManager ? selectMapManager->Cards() : std::vector<MapContent*>{};
  MapContent* offer = nullptr;
  // Starts at index 2, the third map, and relies on cards and map data sharing the same order. If
  // map 2 is unlocked and map 3 is not, card 3 is offered. Without a save nothing is.
  for (std::size_t p = 2; save && p < cards.size(); ++p) {
    const auto& maps = save->database.playerInfo.mapData;
    if (p < maps.size() && !maps[p].isUnlock) {
      offer = cards[p];
      break;
    }
  }
  if (!offer) {
    gameObject().SetActive(false);
    return;
  }
  if (!cards.empty()) cards.front()->transform().SetLocalScale(Vec3(1));
  mapContent = offer;
  // An offer can only come from the manager's own cards, so the manager is set here.
  selectMapManager->ScrollTo(offer->mapId);
  if (mapImage && offer->avatar) {
    mapImage->color = offer->avatar->color;
    mapImage->gradientBottom = offer->avatar->gradientBottom;
    mapImage->icon = offer->avatar->icon;
  }
  offer->transform().SetLocalScale(Vec3(kOfferedScale));
}

void UnlockMapPopup::OnUnlock() {
  // The popup does not wait for the outcome of the unlock before it closes.
  if (mapContent) mapContent->OnUnlock();
  OnClose();
}

void UnlockMapPopup::OnClose() { gameObject().SetActive(false); }

}  // namespace wr

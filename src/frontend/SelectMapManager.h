#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace wr {

class Button;
class MapContent;
class SnapList;
class TutorialHand;
class UnlockMapPopup;

// The online side of map selection; the online layer fills it in. Unset means offline play.
struct MapSelectOnline {
  std::function<bool()> isPublicRoom;              // a networked public room is in use
  std::function<void(int scene)> joinRoomWithMap;  // asks the room service for the map
  std::function<void()> loginToMaster;             // starts connecting for an online map
  std::function<void(int min, int max, int scene)> setOnlineMap;
  std::function<void()> setOfflineMap;
};

// The map-selection screen: a snapping list of map cards with Join and Back. It checks that
// the centred map is open, remembers the choice and starts the waiting screen.
class SelectMapManager : public Component {
 public:
  Ref<SnapList> list;
  Ref<Button> joinBtn;
  Ref<Button> backBtn;
  Ref<TutorialHand> joinHint;    // canvasBtn + tutorialHand of the Join button
  Ref<Button> tutorialArrow;     // step 5: points at the second map
  Ref<TutorialHand> unlockHint;  // canvasBtnUnlock + tutorialHandUnlock of the second map
  Ref<UnlockMapPopup> unlockMapPopup;
  MapSelectOnline online;

  // The cards in list order.
  std::vector<MapContent*> Cards() const;
  MapContent* CenteredCard() const;
  int centeredIndex() const;

  void Init();
  void CheckTutorial();
  void OnJoinMap();
  void OnBackBtn();
  void UnlockCurrentMap();
  void CheckMapOnline();
  void OnShowHand();
  void OnDisableHand();
  void OnShowHandUnlock();
  void OnDisableHandUnlock();
  void OnTutorialArrow();
  void ScrollTo(int index, bool animate = true);

  // Shown by loading activity 1, hidden by activity 2.
  void Open();
  void Close();
  bool isOpen() const;

  // Whether the saved map entry may be joined at this tutorial step.
  static bool CanJoin(std::int32_t step, bool isUnlock, bool commingSoon);

 protected:
  void Start() override;

 private:
  void LayOutLock(MapContent& card, bool isUnlock, bool commingSoon, bool isHide, bool tutorialDone);
};

}  // namespace wr

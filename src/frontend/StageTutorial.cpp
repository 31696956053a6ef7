/*
 * Sets the overlay, its backdrop and the map selection controls to match the saved tutorial step.
 * Init reads the step but never changes it: the control that advances the step must call Init
 * again, or the old hint stays up. Steps whose screen is absent, or whose map cannot be played,
 * take the overlay away so that it does not block the player. A step with no case leaves
 * everything as it was.
 */
#include "frontend/StageTutorial.h"

#include "frontend/PlayGameButton.h"
#include "frontend/SelectMapManager.h"
#include "frontend/StageUIManager.h"
#include "platform/ui/Button.h"
#include "services/StageServices.h"

namespace wr {
namespace {
void SetPressable(const Ref<Button>& b, bool on) {
  if (b) b->interactable = on;
}
void SetShown(const Ref<Button>& b, bool on) {
  if (b) b->gameObject().SetActive(on);
}
}  // namespace

void StageTutorial::InitOnHome() {
  if (StageUIManager* home = StageUIManager::Instance; home && home->stageTutorial)
    home->stageTutorial->Init();
}

void StageTutorial::Show(bool overlay) { gameObject().SetActive(overlay); }

void StageTutorial::ShowBackdrop(bool on) {
  if (bg) bg->SetActive(on);
}

void StageTutorial::Away() {
  Show(false);
  ShowBackdrop(false);
}

// The guided steps of map selection lead to the second map; while its entry is marked as
// coming soon they would lead nowhere, so map selection stays as it is.
bool StageTutorial::SecondMapPlayable() const {
  // Without a save the list is an empty temporary, kept alive by the const reference, and the
  // answer is false. Index 1 is the second map, hence the size test first.
  SkinData* save = Stage::Save();
  const auto& maps = save ? save->database.playerInfo.mapData : std::vector<Mapdata>{};
  return maps.size() > 1 && !maps[1].commingSoon;
}

// Undoes what steps 5 to 7 switch on. Step 5 disables the back and join buttons, so hiding the
// overlay alone could leave the player stuck in map selection.
void StageTutorial::MapSelectionAsUsual() {
  Away();
  SelectMapManager* map = selectMapManager.get();
  if (!map) return;
  SetPressable(map->backBtn, true);
  SetPressable(map->joinBtn, true);
  SetShown(map->tutorialArrow, false);
  map->OnDisableHandUnlock();
  map->OnDisableHand();
}

void StageTutorial::Init() {
  SelectMapManager* map = selectMapManager.get();
  const std::int32_t step = Stage::Step();
  // Tested before the switch so that none of the three map steps can lock a button or show a hand
  // first.
  if (step >= 5 && step <= 7 && !SecondMapPlayable()) return MapSelectionAsUsual();
  switch (step) {
    case 1:
      if (!skinButtonHint) return Away();
      Show(true);
      ShowBackdrop(true);
      skinButtonHint();
      break;
    case 2:
      if (!randomUnlockHint) return Away();
      Show(true);
      randomUnlockHint();
      break;
    case 3:
      if (!skinButtonHint) return Away();  // the skin reveal belongs to the skin shop
      Show(true);
      ShowBackdrop(false);
      break;
    case 4:
      Show(true);
      ShowBackdrop(true);
      if (playGameButton) playGameButton->OnShowHand();
      break;
    case 5:
      Show(true);
      ShowBackdrop(false);
      if (!map) break;
      // Step 7 gives back the join button but not the back button; in this class that happens in
      // MapSelectionAsUsual.
      SetPressable(map->backBtn, false);
      SetPressable(map->joinBtn, false);
      SetShown(map->tutorialArrow, true);
      break;
    case 6:
      Show(true);
      ShowBackdrop(true);
      if (!map) break;
      SetShown(map->tutorialArrow, false);
      // Scrolls to index 1, the same second map that SecondMapPlayable checked.
      map->ScrollTo(1, false);
      map->OnShowHandUnlock();
      break;
    case 7:
      Show(true);
      ShowBackdrop(true);
      if (!map) break;
      SetShown(map->tutorialArrow, false);
      SetPressable(map->joinBtn, true);
      map->ScrollTo(1, false);
      // The unlock hand goes before the other one appears, so two hands never point at once when
      // step 7 follows step 6.
      map->OnDisableHandUnlock();
      map->OnShowHand();
      break;
    case 8:
    case 13:
      Away();
      break;
    case 12:
      if (!pvpButtonHint) return Away();
      Show(true);
      ShowBackdrop(true);
      pvpButtonHint();
      break;
    // Steps such as 0, 9, 10 and 11 end here, with the overlay neither shown nor hidden.
    default:
      break;
  }
}

}  // namespace wr

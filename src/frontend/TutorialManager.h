#pragma once
#include <vector>

#include "match/RoundOpening.h"

namespace wr {

// One help page.
struct TutorialInfo {
  Ref<GameObject> imageTut;
  Ref<GameObject> textTut;
  void OnShow(bool isActive) {
    if (imageTut) imageTut->SetActive(isActive);
    if (textTut) textTut->SetActive(isActive);
  }
};

// Opens every round: the camera shot, the map's help pages the first time it is played
// (remembered under the scene's name), then the count-down, once.
class TutorialManager : public RoundOpening {
 public:
  std::vector<TutorialInfo> tutorialInfo;
  Ref<GameObject> tutorialCamera;
  Ref<GameObject> tutorialCommic;
  int currentTut = 0;
  bool isActived = true;

  Routine ShowTutorial();
  void OpenRound() override { StartRoutine(ShowTutorial()); }
  void InitTutorial();
  void OnArrow(bool isTurnRight);
  void OnGotIt();

 private:
  void ShowTitle();
};

}  // namespace wr

#pragma once

namespace wr {

class SkinData;
struct playerInfo;

// The live save as the collection screens reach it: through the front-end singleton, which
// holds it for the whole process. nullptr before the front end exists.
SkinData* LiveSave();
// The player's saved progress; call only where the front end exists.
playerInfo& LivePlayer();
int TutorialStep();
// Sets and saves the tutorial step.
void SetTutorialStep(int step);

}  // namespace wr

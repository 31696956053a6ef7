#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {
class AudioObjectPlayer;
class Image;
}  // namespace wr

namespace wr::SlotMachine {

struct MultiDimensionalArray;

// One reel: a strip of symbol cells that steps down one cell every 0.02 s and wraps from the
// last cell to the first. Cell c shows when the strip stands at local y = -150 c.
class Column : public Component {
 public:
  static constexpr float kRowHeight = 150;
  static constexpr float kStepSeconds = 0.02f;

  std::vector<Ref<Image>> rowImages;  // cell i shows symbol i
  Ref<Image> wrapAbove;               // symbol 0 again, above the last cell
  Ref<Image> wrapBelow;               // the last symbol again, below cell 0
  int currentSlot = 0;
  int minShiftCount = 12;
  int maxShiftCount = 20;
  int cellCount = 0;
  int randomValue = 0;  // steps of the current spin
  int randomShiftCount = 0;
  float timeInternal = kStepSeconds;
  Ref<AudioObjectPlayer> stopSound;

  bool ColumnStopped() const { return columnStopped; }
  // Puts each symbol's picture on its cell.
  void ShowSymbols(const std::vector<MultiDimensionalArray>& types);
  // Spins: to `target` after whole extra turns when the pull is a sure win, else any stop.
  void StartRotating(bool sureWin, int target, int symbolCount);
  Routine RotateRoutine();

 private:
  void StepDown();
  bool columnStopped = true;
};

}  // namespace wr::SlotMachine

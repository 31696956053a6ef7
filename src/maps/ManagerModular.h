#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Dispenser;
class LineFakeFlatForm;

// The tile rows of a course: picks each row's solid tile when the scene starts, the same
// column as the row before or one to either side, so there is always a way across. The
// first runner into its zone starts the course's projectile dispensers.
class ManagerModular : public Component {
 public:
  std::vector<Ref<Dispenser>> dispensers;
  std::vector<Ref<LineFakeFlatForm>> lineFakes;  // first row first
  bool isActive = false;                         // the dispensers have been started

  // The solid column of a row after one whose solid column is `previous`, in rows `width`
  // wide: drawn from previous - 1 to previous + 1, clipped to the row.
  static int NextColumn(int previous, int width);
  // The rows' width: that of the first row.
  int Width() const;

  // Online only the master chooses and tells the others, who keep every tile fake until then.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Chooses and sets the solid tiles; returns the column chosen in each row.
  std::vector<int> InitFakeFlatform();
  // Sets the solid tiles from a list of columns chosen elsewhere, one per row.
  void SetModularDr(const std::vector<int>& columns);
  void OnTriggerEnter(Collider& other) override;
  // Starts every dispenser, once.
  void Active();
};

}  // namespace wr

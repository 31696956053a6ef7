#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

// A box of the walkable area taken out of planning while this component is active (a
// removed platform, a lowered floor). Switching it rebuilds the tiles under it at once, so
// the next plan already avoids it. The box is placed by the Transform (turn about Y only).
class NavCut : public Component {
 public:
  explicit NavCut(Vec3 size = {1, 1, 1}, int index = 0) : size(size), index(index) {}

  Vec3 size;             // full size in local units
  Vec3 center{0, 0, 0};  // local offset of the box
  int index;             // the slot map managers switch it by
  bool isCutting() const { return cutId_ != 0; }
  // Takes the box out again at its current pose (after the object was moved).
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int cutId_ = 0;
};

}  // namespace wr

#pragma once
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

// Lays the active children of its rect out in rows from the top-left, `columns` to a row,
// and grows the rect's height to hold them (the content of a scrolling shop list). Hidden
// children take no place, so a filter closes the gaps.
class EntryGrid : public Component {
 public:
  int columns = 4;
  Vec2 cellSize{240, 300};
  Vec2 spacing{24, 24};

  void LateUpdate(float dt) override;
  void Layout();

 private:
  // The children and whether each was shown, as last laid out: nothing moves until that changes.
  std::vector<std::pair<const Transform*, bool>> laidOut_;
};

}  // namespace wr

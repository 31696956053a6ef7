/*
 * Re-lays the grid after the frame's updates, but only when the child list or a shown flag differs
 * from the last layout. A change to columns, cellSize or spacing alone is not noticed and needs a
 * direct call to Layout.
 */
#include "progression/EntryGrid.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace wr {

void EntryGrid::LateUpdate(float) {
  std::vector<std::pair<const Transform*, bool>> now;
  for (const Transform* child : transform().children())
    now.emplace_back(child, child->gameObject().activeSelf());
  if (now == laidOut_) return;
  laidOut_ = std::move(now);
  Layout();
}

void EntryGrid::Layout() {
  auto* self = GetComponent<RectTransform>();
  if (!self || columns < 1) return;
  Vec2 step = cellSize + spacing;
  // The last column has no gap after it: with the defaults 264 * 4 - 24 = 1032, so cell centres
  // run from -396 to 396.
  float width = step.x * static_cast<float>(columns) - spacing.x;
  int placed = 0;
  for (Transform* child : transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    auto* r = child->gameObject().GetComponent<RectTransform>();
    if (!r) continue;
    int col = placed % columns, row = placed / columns;
    r->SetAnchor({0.5f, 1});
    r->SetAnchoredPosition({-width / 2 + cellSize.x / 2 + step.x * static_cast<float>(col),
                            -cellSize.y / 2 - step.y * static_cast<float>(row)});
    ++placed;
  }
  // Rounds up: 5 cards in 4 columns give (5 + 3) / 4 = 2 rows. With none placed the height would
  // be -spacing.y, hence the clamp to 0.
  int rows = (placed + columns - 1) / columns;
  self->SetSizeDelta({self->sizeDelta().x, std::max(0.f, step.y * static_cast<float>(rows) - spacing.y)});
}

}  // namespace wr

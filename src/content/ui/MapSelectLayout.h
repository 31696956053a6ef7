#pragma once

namespace wr {
class RectTransform;
class SelectMapManager;
}  // namespace wr

namespace wr::MapSelectLayout {

// The map-selection screen with a card per map, built hidden on its own canvas.
SelectMapManager* Build();

}  // namespace wr::MapSelectLayout

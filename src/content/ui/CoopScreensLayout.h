#pragma once

namespace wr {
class RectTransform;
class StageUIManager;
}  // namespace wr

namespace wr::CoopScreensLayout {

inline constexpr const char* kRowTemplate = "RoomPlayerContent";

// The co-op button above PvP (shown once the first run is over), the co-op panel in the home
// canvas's "Coop" container and its popups, wired into the home screen's hooks.
void Build(StageUIManager& home, RectTransform* root, RectTransform* popups);

}  // namespace wr::CoopScreensLayout

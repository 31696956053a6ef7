#pragma once

namespace wr {
class RectTransform;
class StageUIManager;
}  // namespace wr

namespace wr::PvpEntryLayout {

// The PvP button above Play (hidden until the first-run sequence reaches it) and the
// no-ticket popup, wired into the home screen's hooks.
void Build(StageUIManager& home, RectTransform* root, RectTransform* popups);

}  // namespace wr::PvpEntryLayout

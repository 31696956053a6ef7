#pragma once

namespace wr {
class LoadingManager;
class StageUIManager;
}  // namespace wr

namespace wr::HomeLayout {

// The home screen of scene 0 with every sub-screen, its loading screen and tutorial overlay.
StageUIManager* Build(LoadingManager& loading);

}  // namespace wr::HomeLayout

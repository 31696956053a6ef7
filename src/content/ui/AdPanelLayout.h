#pragma once

namespace wr {
class AdPanel;
}

namespace wr::AdPanelLayout {

// The full-screen ad of the desktop build on its own top canvas, kept across scene loads.
AdPanel* Build();

}  // namespace wr::AdPanelLayout

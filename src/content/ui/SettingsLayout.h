#pragma once

namespace wr {
class LowGraphicWarning;
class NamePanel;
class RectTransform;
class SettingPanel;
}  // namespace wr

// The settings popup, the name panel and the low-graphics warning. Rounds make them by
// template name: "SettingPanel", "LowGraphicWarning" (under their canvas) and "FpsCheck".
namespace wr::SettingsLayout {

SettingPanel* BuildSettingPanel(RectTransform* parent);
NamePanel* BuildNamePanel(RectTransform* parent);
LowGraphicWarning* BuildLowGraphicWarning(RectTransform* parent);

}  // namespace wr::SettingsLayout

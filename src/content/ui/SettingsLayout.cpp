/*
 * Builds three popups from the shared MakePopup frame: settings, player name and the low-graphics
 * warning. Each builder puts its controller on the popup's root object, places the controls in the
 * inner panel, stores them in the controller's fields and returns the controller. The settings
 * popup and the warning can also be made by template name, through small wrappers that prepare the
 * template's root and then call the same builders.
 */
#include "content/ui/SettingsLayout.h"

#include "content/ui/HomeWidgets.h"
#include "content/ui/UiStyle.h"
#include "frontend/Checkbox.h"
#include "frontend/LowGraphicWarning.h"
#include "frontend/NamePanel.h"
#include "frontend/SettingFeature.h"
#include "frontend/SettingPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"

namespace wr::SettingsLayout {
namespace {
using namespace UiStyle;
using namespace UiFactory;
using namespace HomeWidgets;

constexpr Vec2 kSettings{1060, 900};

// Draws only the icon and the label of a row. The caller adds the control itself and must pass it
// the same y, or the two no longer line up.
void Row(RectTransform* panel, float y, std::uint32_t icon, const std::string& text) {
  IconImage(panel, icon, {-390, y}, 70, kPurple);
  Caption(panel, text, {-110, y}, {440, 90}, 50, kInk, TextAlign::Left)->outlineWidth = 0;
}

// Makes the template's root the parent's child (templates build under their own root).
RectTransform* Under(GameObject& root) {
  auto* rect = root.GetComponent<RectTransform>();
  // A template root may arrive with or without a RectTransform, so one is added only when needed,
  // and Stretch then makes it fill its parent.
  if (!rect) rect = root.AddComponent<RectTransform>();
  rect->Stretch();
  return rect;
}
}  // namespace

// The four rows are 125 apart, from y 250 down to -125, with every control at x 300. A new row
// needs space above the buttons at -280.
SettingPanel* BuildSettingPanel(RectTransform* parent) {
  Popup popup = MakePopup("SettingPanel", parent, "SETTINGS", kSettings);
  auto* panel = popup.root->gameObject().AddComponent<SettingPanel>();
  RectTransform* p = &popup.panel->rect();
  // The controller sits on the popup's root, while this field points at the inner box, so the box
  // can be handled apart from the rest of the popup.
  panel->panel = &popup.panel->gameObject();
  panel->closeBtn = popup.close;
  Row(p, 250, Glyph::kMusic, "Music");
  panel->soundMusic = KnobSwitch("Music", p, {300, 250});
  Row(p, 125, Glyph::kVolume, "Sound");
  panel->soundFx = KnobSwitch("Sound", p, {300, 125});
  Row(p, 0, Glyph::kTag, "Names");
  panel->checkbox = TickBox("Names", p, {300, 0});
  Row(p, -125, Glyph::kBolt, "Low graphics");
  panel->lowSetting = TickBox("LowGraphics", p, {300, -125});
  panel->privacyBtn = BigButton("Privacy", p, "PRIVACY", {-250, -280}, kBlue, {400, 120}, Glyph::kShield);
  panel->quitGame = BigButton("Quit", p, "QUIT", {250, -280}, kPink, {400, 120}, Glyph::kPower);
  // The centre is at -450 + 10 = -440, so the button, 140 high, hangs 60 below the panel's bottom
  // edge.
  panel->confirmBtn =
      BigButton("Confirm", p, "OK", {0, -kSettings.y / 2 + 10}, kGreen, {360, 140}, Icon::kCheck);
  return panel;
}

NamePanel* BuildNamePanel(RectTransform* parent) {
  Popup popup = MakePopup("NamePanel", parent, "YOUR NAME", {940, 600});
  auto* panel = popup.root->gameObject().AddComponent<NamePanel>();
  RectTransform* p = &popup.panel->rect();
  panel->closeBtn = popup.close;
  panel->inputField = TextField("NameField", p, {0, 60}, {720, 130}, "Type your name", 14);
  panel->warningText = Caption(p, "", {0, -60}, {760, 70}, 42, kPink);
  // Empty and inactive at first, so no warning shows before there is something to report.
  panel->warningText->gameObject().SetActive(false);
  panel->confirmBtn = BigButton("Confirm", p, "OK", {0, -190}, kGreen, {360, 140}, Icon::kCheck);
  return panel;
}

// Offers two answers, keep or restore, and stores them as turnOn and turnOff.
LowGraphicWarning* BuildLowGraphicWarning(RectTransform* parent) {
  Popup popup = MakePopup("LowGraphicWarning", parent, "SLOW DEVICE", {1000, 640});
  auto* warning = popup.root->gameObject().AddComponent<LowGraphicWarning>();
  RectTransform* p = &popup.panel->rect();
  Caption(p, "We switched on low graphics so the game runs smoothly.", {0, 60}, {860, 200}, 46, kInk)->wrap =
      true;
  warning->turnOn = BigButton("Keep", p, "KEEP", {-220, -170}, kGreen, {380, 140}, Icon::kCheck);
  warning->turnOff = BigButton("Restore", p, "RESTORE", {220, -170}, kBlue, {380, 140}, Glyph::kBolt);
  popup.close->gameObject().SetActive(false);  // a choice is needed to resume normal speed
  return warning;
}

namespace {
// The builder's return value is dropped here. The controller is on the popup below the template's
// root, so code that makes the template has to look for it among the children.
void SettingPanelTemplate(GameObject& root) { BuildSettingPanel(Under(root)); }
void LowGraphicWarningTemplate(GameObject& root) { BuildLowGraphicWarning(Under(root)); }
}  // namespace
// These strings are the lookup keys for the templates, so renaming one means changing the code
// that requests it as well.
WR_REGISTER_TEMPLATE("SettingPanel", SettingPanelTemplate);
WR_REGISTER_TEMPLATE("LowGraphicWarning", LowGraphicWarningTemplate);

}  // namespace wr::SettingsLayout

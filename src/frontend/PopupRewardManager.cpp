/*
 * Fills a popup with an icon, a tint and an amount, then hides it when the claim button is
 * pressed; claiming grants nothing here.
 */
#include "frontend/PopupRewardManager.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMotion.h"
#include "services/SoundIds.h"
#include "services/StageServices.h"

namespace wr {

void PopupRewardManager::Start() {
  if (claimBtn) claimBtn->AddListener([this] { OnClaim(); });
}

void PopupRewardManager::Init(int iconValue, const std::string& valueIcon) {
  Stage::PlaySfx(sfx::kClick);
  gameObject().SetActive(true);
  UiMotion::Pop(panel ? panel->transform() : transform());
  // A negative value becomes a huge index, so the size checks below reject it and the old icon and
  // colour stay.
  auto at = static_cast<std::size_t>(iconValue);
  if (icon && at < icons.size()) icon->icon = icons[at];
  if (icon && at < iconColors.size()) icon->color = iconColors[at];
  if (valueText) valueText->text = valueIcon;
}

void PopupRewardManager::OnClaim() {
  Stage::PlaySfx(sfx::kClaim);
  gameObject().SetActive(false);
}

}  // namespace wr

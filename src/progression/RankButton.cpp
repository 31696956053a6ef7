/*
 * Links a press to OpenRanking, which does nothing without a ranking panel and closes an open skin
 * shop before the panel slides in.
 */
#include "progression/RankButton.h"

#include "platform/ui/Button.h"
#include "progression/RankManager.h"

namespace wr {

void OpenRanking() {
  RankManager* rank = RankManager::Instance;
  if (!rank) return;
  if (rank->isSkinShopOpen && rank->isSkinShopOpen() && rank->closeSkinShop) rank->closeSkinShop();
  rank->Open();
}

void RankButton::Start() {
  if (!btn) btn = GetComponent<Button>();
  if (btn) btn->AddListener([this] { OnClick(); });
}

void RankButton::OnClick() { OpenRanking(); }

}  // namespace wr

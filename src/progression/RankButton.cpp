#include "progression/RankButton.h"

#include "frontend/StageUIManager.h"
#include "platform/ui/Button.h"
#include "progression/RankManager.h"

namespace wr {

void OpenRanking() {
  StageUIManager* home = StageUIManager::Instance;
  RankManager* rank = home ? home->rankManager.get() : nullptr;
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

/*
 * Shows the player's place, 0 when the league has no player row, and opens the ranking through the
 * shared OpenRanking.
 */
#include "progression/RankInfo.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/RankButton.h"

namespace wr {

void RankInfo::Start() {
  if (!btn) btn = GetComponent<Button>();
  if (btn) btn->AddListener([this] { OnClick(); });
}

void RankInfo::Init(int value) {
  if (rank) rank->text = std::to_string(value);
}

void RankInfo::OnClick() { OpenRanking(); }

}  // namespace wr

#include "maps/MineHomeManager.h"

#include "maps/SetGemManager.h"
#include "match/MatchServices.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
namespace mine_home_manager {
constexpr int kDeliveredSound = 3;  // the reward jingle: the player's own point
}  // namespace mine_home_manager

void MineHomeManager::OnTriggerEnter(Collider& other) {
  Player* p = ParticipantOf(other);
  if (!p) return;
  auto* carrier = p->GetComponent<SetGemManager>();
  if (!carrier || !carrier->isFull) return;
  ShowNextFigure();
  ++gemCount;
  p->AddScore(1);
  carrier->ResetGem();
  if (p->isMainPlayer && MatchServices::Installed())
    MatchServices::Get().PlaySound(mine_home_manager::kDeliveredSound, 1);
}

// Figures beyond the pile's last still count; the pile just stays full.
void MineHomeManager::ShowNextFigure() {
  if (static_cast<std::size_t>(gemCount) < gems.size() && gems[static_cast<std::size_t>(gemCount)])
    gems[static_cast<std::size_t>(gemCount)]->SetActive(true);
  if (auto* sparkle = GetComponent<ParticleSystem>()) sparkle->Emit(30);
}

}  // namespace wr

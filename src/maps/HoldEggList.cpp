#include "maps/HoldEggList.h"

#include "maps/EggManager.h"
#include "maps/HoldEggManager.h"
#include "match/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace wr {

void HoldEggList::InitPlayer(Player& player, int idInMatch) {
  if (HoldEggManager* nest = NestOf(idInMatch)) nest->Init(player);
}

HoldEggManager* HoldEggList::NestOf(int idInMatch) const {
  if (idInMatch < 0 || idInMatch >= static_cast<int>(holdEggManagers.size())) return nullptr;
  return holdEggManagers[static_cast<std::size_t>(idInMatch)].get();
}

// The asker's own nest is never the answer, not even when every other nest is empty: a bot
// sent to an egg of its own could never pick it up and would wait there for ever.
GameObject* HoldEggList::GetPosEgg(int preventId) const {
  HoldEggManager* fullest = nullptr;
  int most = 0;
  for (const Ref<HoldEggManager>& nest : holdEggManagers) {
    if (!nest || (nest->player && nest->player->idInRound == preventId)) continue;
    if (int n = nest->EggCount(); n > most) {
      fullest = nest.get();
      most = n;
    }
  }
  if (!fullest) return nullptr;
  EggManager* egg = fullest->EggAt(Random::IntExclusive(0, most));
  return egg ? &egg->gameObject() : nullptr;
}

}  // namespace wr

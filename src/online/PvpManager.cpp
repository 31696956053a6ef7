/*
 * Starts a PvP run in order: the old run is reset and the new one counted, every round gets its
 * scene, and the selection opens last, when mapRound is already filled.
 */
#include "online/PvpManager.h"

#include "platform/core/Random.h"
#include "services/SoundIds.h"
#include "services/StageServices.h"

namespace wr {

const std::vector<int>& PvpManager::MapPool(int round) {
  // A pool of one fixes its round's scene; index 3 can give 13 or 15, index 4 can give 2, 16 or
  // 18.
  static const std::vector<std::vector<int>> kPvpMapPools{{7}, {10}, {9}, {13, 15}, {2, 16, 18}};
  return kPvpMapPools[static_cast<std::size_t>(round)];
}

void PvpManager::DetectMapToPlay() {
  Init();
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<int>& pool = MapPool(round);
    mapRound[static_cast<std::size_t>(round)] =
        pool[static_cast<std::size_t>(Random::IntInclusive(0, static_cast<int>(pool.size()) - 1))];
  }
  ShowSellectMap();
}

void PvpManager::Init() {
  // A run left behind (the app closed mid-run) never carries into a new one.
  OnResetPvp();
  isPvpActive = true;
  if (SkinData* save = Stage::Save()) save->AddTimePvpPlay();
  if (addQuestPvp) addQuestPvp();
}

void PvpManager::ShowSellectMap() {
  Stage::PlaySfx(sfx::kClick);
  if (openSelectMap) openSelectMap(Random::IntInclusive(1, 2));
}

}  // namespace wr

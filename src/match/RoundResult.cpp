/*
 * Builds the summary of a finished round from the live match and passes summaries to a single
 * listener. The listener sits in a function-local static, so it exists from the first call
 * whichever file asks first.
 */
#include "match/RoundResult.h"

#include "match/GameManager.h"
#include "match/Player.h"
#include "match/PvpRun.h"
#include "platform/core/Scenes.h"

namespace wr {
namespace {
std::function<void(const RoundResult&)>& listener() {
  static std::function<void(const RoundResult&)> fn;
  return fn;
}
}  // namespace

// Winner, win flag, scores and team fields keep their defaults here for the caller to fill.
// Without a GameManager only scene, elimination and PvP round are set.
RoundResult RoundResult::FromMatch(bool eliminated) {
  RoundResult r;
  r.scene = SceneManager::activeSceneIndex();
  r.eliminated = eliminated;
  if (const PvpRun* run = PvpRun::Active()) r.pvpRound = run->currentRound + 1;
  GameManager* gm = GameManager::Instance;
  if (!gm) return r;
  r.map = MapName(gm->mapID);
  r.participants = static_cast<int>(gm->playerList.size());
  r.seconds = gm->roundEndTime - gm->roundStartTime;
  r.frames = gm->roundEndFrame - gm->roundStartFrame;
  // The player's own elimination flag may not be set yet, so the argument also leaves him out of
  // the count.
  for (const Ref<Player>& p : gm->playerList)
    if (p && !p->playerInfo.isEliminated && !(eliminated && p->playerInfo.isPlayer)) ++r.qualified;
  return r;
}

void RoundResult::SetListener(std::function<void(const RoundResult&)> fn) { listener() = std::move(fn); }

void RoundResult::Publish(const RoundResult& result) {
  if (listener()) listener()(result);
}

}  // namespace wr

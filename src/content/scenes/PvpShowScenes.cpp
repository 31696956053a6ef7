// Developer scenes for looking at the ends of a PvP round without playing one out: the first
// round of a run on its map, ended a moment after it starts with ten bots fallen, either with
// the player through (170: the elimination show) or knocked out (171: the result and the
// run's play-again popup).
#include "match/GameManager.h"
#include "match/Player.h"
#include "match/PvpRun.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"

namespace wr {
namespace pvp_show_scenes {

constexpr int kFirstRoundMap = 7;
constexpr int kFallen = 10;
constexpr int kFallEvery = 5;

// Kept across the map's load; ends the round once it runs, then goes.
struct EndFirstPvpRound : Component {
  bool playerOut = false;
  void Update(float) override {
    GameManager* gm = GameManager::Instance;
    if (!gm || !gm->isGameStart) return;
    // Every fifth bot falls, spread over the field as in a played round.
    int fallen = 0, place = 0;
    for (const Ref<Player>& p : gm->playerList) {
      if (!p || p.get() == gm->player.get() || place++ % kFallEvery != kFallEvery / 2 || fallen == kFallen)
        continue;
      p->playerInfo.isEliminated = true;
      p->gameObject().SetActive(false);
      ++fallen;
    }
    gm->OnRoundOver(playerOut);
    GameObject::Destroy(&gameObject());
  }
};

void StartRun(bool playerOut) {
  if (PvpRun* run = PvpRun::Current()) {
    run->OnResetPvp();
    run->isPvpActive = true;
    run->mapRound = {kFirstRoundMap, 10, 9, 13, 2};  // one map of each round's pool
  }
  GameObject* keeper = GameObject::Create("EndFirstPvpRound");
  GameObject::DontDestroyOnLoad(keeper);
  keeper->AddComponent<EndFirstPvpRound>()->playerOut = playerOut;
  SceneManager::LoadScene(kFirstRoundMap);
}

}  // namespace pvp_show_scenes

WR_REGISTER_SCENE(170, "DEV_PVP_SHOW", [] { pvp_show_scenes::StartRun(false); });
WR_REGISTER_SCENE(171, "DEV_PVP_OUT", [] { pvp_show_scenes::StartRun(true); });

}  // namespace wr

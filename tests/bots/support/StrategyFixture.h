#pragma once
// Bots alone in a bare match: the strategies' tests set the map and bring their own bots.
#include <vector>

#include "bots/BotController.h"
#include "maps/SetBombManager.h"
#include "match/GameManager.h"
#include "match/TargetManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace wr::test {

// The match manager makes the local player on its first frame; these tests want bots alone.
inline void DropLocalPlayer(GameManager& gm) {
  if (gm.player) GameObject::Destroy(&gm.player->gameObject());
  gm.playerList.clear();
}

class MovementMapTest : public test::EngineTest {
 protected:
  void StartMap(MapID map) {
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->mapID = map;
    Frames(1);
    DropLocalPlayer(*gm);
    gm->mapMechanism = {};
    gm->isGameStart = true;
  }
  BotController* Bot(Vec3 at, bool smart = false, bool silly = false) {
    GameObject* g = GameObject::Create("Bot");
    g->SetTag("Bot");
    g->transform().SetPosition(at);
    // Held in place, so positions only change when a test moves the bot.
    g->AddComponent<Rigidbody>()->SetKinematic(true);
    g->AddComponent<NavAgent>();
    g->AddComponent<SetBombManager>();  // as on the real bot, idle except on the bomb map
    auto* bot = g->AddComponent<BotController>();
    bot->isSmartBot = smart;
    bot->isSillyBot = silly;
    bot->Init(0);
    return bot;
  }
  // A target group under the map with one point per entry.
  TargetManager* Points(const std::vector<Vec3>& at) {
    GameObject* group = GameObject::Create("Targets");
    for (Vec3 p : at) GameObject::Create("Target", &group->transform())->transform().SetPosition(p);
    return group->AddComponent<TargetManager>();
  }
  Vec3 Destination(BotController* bot) const { return bot->ai->destination(); }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
};

}  // namespace wr::test

#pragma once
#include <vector>

#include "match/GameManager.h"
#include "match/Player.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"
#include "match/support/FakeMatchServices.h"

namespace wr::test {

// A map scene reduced to its match manager and bare participants.
class MatchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    Frames(1);  // its set-up finds nothing to build in a bare scene
  }
  // A participant with its league row; `human` makes it the local player.
  Player* AddParticipant(int row, bool human = false) {
    GameObject* o = GameObject::Create(human ? "Player" : "Bot" + std::to_string(row));
    o->SetTag(human ? "Player" : "Bot");
    Player* p = o->AddComponent<Player>();
    p->isMainPlayer = human;
    p->playerInfo.Init(services.LeaderboardName(row), 0, row);
    p->playerInfo.isPlayer = human;
    gm->playerList.push_back(p);
    return p;
  }
  // 14 bots, then the player: the offline order.
  void AddFullField() {
    for (int k = 0; k < 14; ++k) AddParticipant(k);
    local = AddParticipant(services.LeaderboardSize() - 1, true);
    gm->player = local;
  }
  FakeMatchServices services;
  GameManager* gm = nullptr;
  Player* local = nullptr;
};

}  // namespace wr::test

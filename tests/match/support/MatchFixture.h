#pragma once
#include <vector>

#include "match/GameManager.h"
#include "match/LineScoreContent.h"
#include "match/Player.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace wr::test {

// A score-board line with its three labels.
inline LineScoreContent* MakeScoreLine(Transform* parent) {
  auto* line = GameObject::Create("Line", parent)->AddComponent<LineScoreContent>();
  auto label = [&](const char* name) {
    return GameObject::Create(name, &line->transform())->AddComponent<Text>();
  };
  line->rankTxt = label("Rank");
  line->nameTxt = label("Name");
  line->scoreTxt = label("Score");
  return line;
}

// A map scene reduced to its match manager and bare participants.
class MatchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    Frames(1);  // without a spawner its set-up makes nobody: the tests bring their own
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

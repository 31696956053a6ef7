#pragma once
// A bare round for projectiles: the front end's object pool and participants standing still.
#include <gtest/gtest.h>

#include "data/TempDataDir.h"
#include "frontend/StageManager.h"
#include "match/CheckCollision.h"
#include "match/HitBehavior.h"
#include "match/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "services/PoolerManager.h"
#include "support/EngineFixture.h"

namespace wr::test {

class ProjectileTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Instantiate("StageManager");
    Frames(1);
    pool = PoolerManager::Instance;
    ASSERT_NE(pool, nullptr);
  }
  // A participant standing at `at`, its body upright so only a hit moves it.
  Player* Participant(Vec3 at, const char* name) {
    GameObject* g = GameObject::Create(name);
    g->SetTag("Bot");
    g->transform().SetPosition(at);
    g->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    g->AddComponent<CapsuleCollider>(0.4f, 1.6f)->SetCenter({0, 0.8f, 0});
    auto* hit = g->AddComponent<HitBehavior>();
    auto* contacts = g->AddComponent<CheckCollision>();
    auto* p = g->AddComponent<Player>();
    p->hitBehavior = hit;
    p->checkCollision = contacts;
    contacts->player = p;
    return p;
  }
  std::size_t Idle(const std::string& tag) { return pool->poolDic[tag].size(); }

  TempDataDir data;
  PoolerManager* pool = nullptr;
};

}  // namespace wr::test

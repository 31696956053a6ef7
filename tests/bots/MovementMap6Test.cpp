// The egg strategy (MAP_06): with an egg, home to the bot's own nest; without, a free egg or
// an egg of the fullest rival nest. Shared behaviours are off.
#include <gtest/gtest.h>

#include <set>

#include "bots/MovementMap_6.h"
#include "bots/support/StrategyFixture.h"
#include "maps/EggManager.h"
#include "maps/HoldEggList.h"
#include "maps/HoldEggManager.h"
#include "platform/core/Random.h"

namespace wr {
namespace {

// Gives the strategy one free egg and a list of nests, then checks a single decision at a time.
// The free egg hangs under a field object that carries the TargetManager, while each nest's eggs
// hang under the nest, so the parent of a chosen egg tells where it came from. Tests add nests
// with their owners, set whether the bot holds an egg, call Think and read the target or the
// destination.
class EggStrategyTest : public test::MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_06);
    gm->mapMechanism.isEggGame = true;
    list = GameObject::Create("Nests")->AddComponent<HoldEggList>();
    gm->holdEggList = list;
    freeEgg = GameObject::Create("Egg");
    freeEgg->transform().SetPosition({0, 0, 5});
    freeEgg->AddComponent<EggManager>();
    GameObject* field = GameObject::Create("Eggs");
    freeEgg->transform().SetParent(&field->transform());
    gm->target.targetManager = field->AddComponent<TargetManager>();
  }
  // Init ties the nest to its owner, and each egg is stamped with the owner's idInRound, so that
  // id has to be set before this call.
  HoldEggManager* NestAt(Vec3 at, Player& owner, int eggs) {
    auto* nest = GameObject::Create("Nest")->AddComponent<HoldEggManager>();
    nest->transform().SetPosition(at);
    nest->Init(owner);
    for (int e = 0; e < eggs; ++e)
      GameObject::Create("Egg", &nest->transform())->AddComponent<EggManager>()->SetId(owner.idInRound);
    list->holdEggManagers.emplace_back(nest);
    return nest;
  }
  static void Think(BotController* bot) { bot->GetComponent<MovementMap_6>()->Movement(); }

  HoldEggList* list = nullptr;
  GameObject* freeEgg = nullptr;
};

TEST_F(EggStrategyTest, WithAnEggTheBotRunsHomeToItsOwnNest) {
  BotController* bot = Bot({0, 0, 0});
  NestAt({10, 0, 0}, *bot, 0);
  // A goal left from the search for eggs; holding one must clear it.
  bot->target = freeEgg;
  bot->isGrab = true;
  Think(bot);
  EXPECT_FALSE(bot->target);
  EXPECT_EQ(Destination(bot), Vec3(10, 0, 0));
}

TEST_F(EggStrategyTest, EmptyHandedItGoesForAFreeEggOrTheFullestRivalNest) {
  BotController* bot = Bot({0, 0, 0});
  NestAt({10, 0, 0}, *bot, 3);  // its own, the fullest: never robbed by itself
  auto* rival = GameObject::Create("Rival")->AddComponent<Player>();
  rival->idInRound = 1;
  HoldEggManager* robbed = NestAt({-10, 0, 0}, *rival, 2);
  std::set<Transform*> kinds;
  for (int seed = 0; seed < 20; ++seed) {
    // A fixed seed for each pass varies the draws yet repeats them exactly on every run, so the
    // check for both kinds below does not depend on luck.
    Random::Seed(static_cast<std::uint64_t>(seed));
    bot->target.Reset();
    Think(bot);
    ASSERT_TRUE(bot->target);
    // Either the robbed nest or the field object. An egg from the bot's own nest, though that
    // holds 3 against 2, would show up as a different parent and fail.
    Transform* from = bot->target->transform().parent();
    EXPECT_TRUE(from == &robbed->transform() || bot->target.get() == freeEgg) << "seed " << seed;
    kinds.insert(from);
  }
  EXPECT_EQ(kinds.size(), 2u);  // both kinds of choice come up
}

}  // namespace
}  // namespace wr

/*
 * Checks scene loading and building objects from templates. Both scenes use the same builder, so
 * loading one after the other creates a second Keeper beside the persistent one. LoadSceneNow
 * replaces the scene within the call, while LoadScene only leaves a request for the end of the
 * frame. Keeper::Instance is static and outlasts a single test, so OnDestroy has to clear it.
 */
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// The persistent-singleton rule: the first copy survives loads, later copies remove themselves.
struct Keeper : Component {
  static inline Keeper* Instance = nullptr;
  void Awake() override {
    if (Instance && Instance != this) {
      GameObject::Destroy(&gameObject());
      // Destroy is deferred, so the copy must leave here or it would take over Instance while
      // still alive.
      return;
    }
    Instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
  }
  void OnDestroy() override {
    // The guard keeps a dying copy from clearing the pointer to the survivor.
    if (Instance == this) Instance = nullptr;
  }
};

// Finds a sibling during Awake: proves the whole scene exists before any Awake runs.
struct FindsPlane : Component {
  GameObject* found = nullptr;
  void Awake() override { found = GameObject::Find("/MAP/Plane"); }
};

void BuildScene() {
  GameObject::Create("Keeper")->AddComponent<Keeper>();
  // Created before MAP on purpose: its Awake finds the plane only if it is held back until the
  // builder is done.
  GameObject::Create("Finder")->AddComponent<FindsPlane>();
  GameObject* map = GameObject::Create("MAP");
  GameObject::Create("Plane", &map->transform());
}

WR_REGISTER_SCENE(901, "TEST_A", BuildScene);
WR_REGISTER_SCENE(902, "TEST_B", BuildScene);
WR_REGISTER_TEMPLATE("TestCrate", [](GameObject& root) {
  root.SetTag("Obstakles");
  GameObject::Create("Lid", &root.transform())->transform().SetLocalPosition({0, 1, 0});
});

using SceneTest = test::EngineTest;

TEST_F(SceneTest, LoadKeepsPersistentObjectsAndDropsTheRest) {
  SceneManager::LoadSceneNow(901);
  Ref<Keeper> keeper(Keeper::Instance);
  Ref<GameObject> finder(GameObject::Find("/Finder"));
  ASSERT_TRUE(keeper);
  EXPECT_EQ(finder->GetComponent<FindsPlane>()->found, GameObject::Find("/MAP/Plane"));

  SceneManager::LoadScene(902);
  EXPECT_EQ(SceneManager::activeSceneIndex(), 901) << "loading waits for the end of the frame";
  Frames(1);
  EXPECT_EQ(SceneManager::activeSceneName(), "TEST_B");
  EXPECT_FALSE(finder);
  EXPECT_TRUE(keeper);
  EXPECT_EQ(Keeper::Instance, keeper.get());
  // The new Keeper asked for its own destruction during the load, so it needs one more frame to
  // go.
  Frames(1);
  int keepers = 0;
  for (GameObject* r : engine->roots()) keepers += r->name() == "Keeper";
  EXPECT_EQ(keepers, 1) << "the second copy destroyed itself";
}

TEST_F(SceneTest, LoadingNowDropsALoadTheReplacedSceneAskedFor) {
  SceneManager::LoadSceneNow(901);
  SceneManager::LoadScene(901);  // the old scene wants itself again at the end of the frame
  SceneManager::LoadSceneNow(902);
  // A request that survived would bring 901 back within these frames.
  Frames(2);
  EXPECT_EQ(SceneManager::activeSceneIndex(), 902);
}

TEST_F(SceneTest, InstantiateBuildsTemplateAtPose) {
  GameObject* parent = GameObject::Create("Holder");
  parent->transform().SetPosition({5, 0, 0});
  GameObject* crate = Instantiate("TestCrate", {1, 2, 3}, kIdentityRotation, &parent->transform());
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->tag(), "Obstakles");
  // The given pose is in world space: x stays 1 although the parent stands at 5. The lid is one
  // above the crate, at 2 + 1 = 3.
  EXPECT_NEAR(crate->transform().position().x, 1, 1e-5);
  EXPECT_NEAR(crate->transform().Find("Lid")->position().y, 3, 1e-5);
  Log::Capture cap;
  EXPECT_EQ(Instantiate("NoSuchThing"), nullptr);
  EXPECT_EQ(cap.ErrorCount(), 1);
}

}  // namespace
}  // namespace wr

/*
 * Checks the life cycle of objects and components, the parent and child tree, lookup by path or
 * type, and world poses. Components write their hooks into a log or flag that the test reads back.
 * Checks made straight after a call show what happens at once, such as OnDisable on Destroy, and
 * checks after Frames show what waits, such as Start, OnDestroy and a Ref turning empty. The
 * transform tests need no frames, because poses and versions must be right as soon as a setter
 * returns.
 */
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Records every hook it receives into a shared journal.
struct Journal : Component {
  // The id goes straight before the hook name with no separator, so "top" would log "topAwake".
  // The vector is borrowed and must outlive the component, whose last hooks still write to it.
  explicit Journal(std::vector<std::string>* out, std::string id = "") : out(out), id(std::move(id)) {}
  std::vector<std::string>* out;
  std::string id;
  int updates = 0;
  void Awake() override { out->push_back(id + "Awake"); }
  void OnEnable() override { out->push_back(id + "OnEnable"); }
  void Start() override { out->push_back(id + "Start"); }
  // Counted but not logged, so log.back() names the latest life cycle hook however many frames
  // have run.
  void Update(float) override { ++updates; }
  void OnDisable() override { out->push_back(id + "OnDisable"); }
  void OnDestroy() override { out->push_back(id + "OnDestroy"); }
};

class ObjectModelTest : public test::EngineTest {
 protected:
  std::vector<std::string> log;  // outlives the engine, whose teardown still calls hooks
};

TEST_F(ObjectModelTest, HooksRunInOrderAndStartPrecedesFirstUpdate) {
  auto* j = GameObject::Create("A")->AddComponent<Journal>(&log);
  // Awake and OnEnable have already run inside AddComponent; Start waits for the coming frame.
  EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
  Frames(1);
  EXPECT_EQ(log.back(), "Start");
  EXPECT_EQ(j->updates, 1);
}

TEST_F(ObjectModelTest, RefTurnsEmptyOnlyWhenDestructionHappensAtEndOfFrame) {
  GameObject* go = GameObject::Create("Target");
  // A raw pointer would dangle after the frame below; a Ref can still be asked whether its target
  // lives.
  Ref<GameObject> ref(go);
  Ref<Journal> comp(go->AddComponent<Journal>(&log));
  GameObject::Destroy(go);
  EXPECT_TRUE(ref) << "destruction is deferred";
  EXPECT_EQ(log.back(), "OnDisable") << "a destroyed object stops acting at once";
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
  EXPECT_EQ(log.back(), "OnDestroy");
  EXPECT_EQ(GameObject::Find("/Target"), nullptr);
}

TEST_F(ObjectModelTest, DestroyingAParentTakesItsChildren) {
  GameObject* parent = GameObject::Create("P");
  // Destroy is called on the parent alone, so this Ref turns empty only if destruction walks down
  // the tree.
  Ref<GameObject> child(GameObject::Create("C", &parent->transform()));
  GameObject::Destroy(parent);
  Frames(1);
  EXPECT_FALSE(child);
}

// A rig letting go of its limbs in OnDisable must still find them when its scene unloads.
struct FindsChildOnDisable : Component {
  explicit FindsChildOnDisable(bool* found) : found(found) {}
  bool* found;
  void OnDisable() override { *found = transform().Find("Limb") != nullptr; }
};

TEST_F(ObjectModelTest, SceneTeardownDisablesParentsWhileChildrenStillExist) {
  GameObject* root = GameObject::Create("Rig");
  GameObject::Create("Limb", &root->transform());
  bool found = false;
  root->AddComponent<FindsChildOnDisable>(&found);
  // No frame is run here: the teardown calls OnDisable before it returns. Had the limb been
  // destroyed first, Find would return null and found would stay false.
  engine->DestroyAllExceptPersistent();
  EXPECT_TRUE(found);
}

TEST_F(ObjectModelTest, DelayedDestroyWaitsScaledSeconds) {
  Ref<GameObject> go(GameObject::Create("Later"));
  GameObject::Destroy(go.get(), 0.5f);
  // Half a second is 30 frames. The checks sit at 29 and 31, one frame to each side, so rounding
  // in the summed time cannot tip them.
  Frames(29);
  EXPECT_TRUE(go);
  Frames(2);
  EXPECT_FALSE(go);
}

TEST_F(ObjectModelTest, InactiveObjectGetsNoUpdateAndHooksFollowActivation) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", &parent->transform());
  auto* j = child->AddComponent<Journal>(&log);
  Frames(1);
  // The child's own flag stays on; it goes inactive through its parent alone, and comes back when
  // the parent does.
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(log.back(), "OnDisable");
  Frames(5);
  // The count is still 1 from the frame before the switch-off, so none of the five frames reached
  // Update.
  EXPECT_EQ(j->updates, 1);
  parent->SetActive(true);
  EXPECT_EQ(log.back(), "OnEnable");
  Frames(1);
  EXPECT_EQ(j->updates, 2);
}

// Reports, when disabled, whether another object still counts as active.
struct ActivityWitness : Component {
  GameObject* watched = nullptr;
  std::vector<bool>* seen = nullptr;
  void OnDisable() override { seen->push_back(watched->activeInHierarchy()); }
};

// Each step changes one flag or parent; the leaf must follow through every ancestor.
TEST_F(ObjectModelTest, ActiveInHierarchyFollowsEveryAncestorFlagAndParent) {
  GameObject* top = GameObject::Create("Top");
  GameObject* mid = GameObject::Create("Mid", &top->transform());
  GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  // The rows build on each other, so their order matters. After the second row both top and mid
  // are off; turning top on in the third must not wake the leaf, because mid still blocks it. The
  // lambdas capture by reference and run later, in the loop.
  const std::vector<std::tuple<const char*, std::function<void()>, bool>> steps = {
      {"top off", [&] { top->SetActive(false); }, false},
      {"mid off under an inactive top", [&] { mid->SetActive(false); }, false},
      {"top on, mid still off", [&] { top->SetActive(true); }, false},
      {"mid on", [&] { mid->SetActive(true); }, true},
      {"elsewhere off", [&] { elsewhere->SetActive(false); }, true},
      {"mid moved under the inactive elsewhere", [&] { mid->transform().SetParent(&elsewhere->transform()); },
       false},
      {"elsewhere on", [&] { elsewhere->SetActive(true); }, true},
      {"leaf off", [&] { leaf->SetActive(false); }, false},
      {"leaf on and moved to the roots",
       [&] {
         leaf->SetActive(true);
         // A null parent makes the leaf a root, so the flags of mid and elsewhere no longer count
         // for it.
         leaf->transform().SetParent(nullptr);
       },
       true},
  };
  for (const auto& [what, step, active] : steps) {
    step();
    EXPECT_EQ(leaf->activeInHierarchy(), active) << what;
  }

  // A handler run by the switch-off already sees the whole subtree inactive.
  std::vector<bool> seen;
  // Puts the leaf back below mid, which hangs under elsewhere, so one switch at the top reaches
  // both.
  leaf->transform().SetParent(&mid->transform());
  auto* witness = mid->AddComponent<ActivityWitness>();
  witness->watched = leaf;
  witness->seen = &seen;
  elsewhere->SetActive(false);
  // The witness sits on mid, above the leaf, yet must already read the leaf as inactive: the flags
  // of the subtree change before the first handler runs. A single entry also shows that the
  // handler ran once.
  EXPECT_EQ(seen, std::vector<bool>{false});
}

TEST_F(ObjectModelTest, AwakeWaitsForFirstActivation) {
  GameObject* go = GameObject::Create("Sleeper");
  // Switched off before the component is added, so AddComponent has to hold back Awake. The later
  // SetActive then runs both hooks before it returns, with no frame in between.
  go->SetActive(false);
  go->AddComponent<Journal>(&log);
  EXPECT_TRUE(log.empty());
  go->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
}

TEST_F(ObjectModelTest, FindByPathSkipsInactiveAndChecksWholePath) {
  GameObject* map = GameObject::Create("MAP");
  GameObject* plane = GameObject::Create("Plane", &map->transform());
  EXPECT_EQ(GameObject::Find("/MAP/Plane"), plane);
  // Without a leading slash the name matches below the roots too; with one, the path has to start
  // at a root, so "/Plane" finds nothing.
  EXPECT_EQ(GameObject::Find("Plane"), plane);
  EXPECT_EQ(GameObject::Find("/Plane"), nullptr);
  plane->SetActive(false);
  EXPECT_EQ(GameObject::Find("/MAP/Plane"), nullptr);
  EXPECT_EQ(map->transform().Find("Plane"), &plane->transform()) << "transform search sees inactive children";
}

TEST_F(ObjectModelTest, GetComponentSearchesParentsAndChildren) {
  GameObject* root = GameObject::Create("R");
  GameObject* mid = GameObject::Create("M", &root->transform());
  GameObject* leaf = GameObject::Create("L", &mid->transform());
  auto* top = root->AddComponent<Journal>(&log, "top");
  auto* low = leaf->AddComponent<Journal>(&log, "low");
  // The search upward begins at the object itself: the leaf finds its own component, while mid has
  // none and goes on to the root.
  EXPECT_EQ(leaf->GetComponentInParent<Journal>(), low);
  EXPECT_EQ(mid->GetComponentInParent<Journal>(), top);
  EXPECT_EQ(root->GetComponentsInChildren<Journal>().size(), 2u);
  leaf->SetActive(false);
  // An inactive child is left out unless true is passed, so the count goes from 2 to 1 and back to
  // 2.
  EXPECT_EQ(root->GetComponentsInChildren<Journal>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Journal>(true).size(), 2u);
}

TEST_F(ObjectModelTest, WorldTransformComposesParentPose) {
  GameObject* parent = GameObject::Create("P");
  parent->transform().SetPosition({10, 0, 0});
  // A yaw of 90 degrees turns +Z to +X, so the child's local (0, 0, 1) lies at (10, 0, 0) + (1, 0,
  // 0) = (11, 0, 0) in the world.
  parent->transform().SetRotation(Euler(0, 90, 0));
  GameObject* child = GameObject::Create("C", &parent->transform());
  child->transform().SetLocalPosition({0, 0, 1});
  Vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 11, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  child->transform().SetParent(nullptr);
  EXPECT_NEAR(child->transform().position().x, 11, 1e-5) << "world pose kept on re-parent";
  // With no parent, local and world position are the same, so the local x had to be rewritten from
  // 0 to 11.
  EXPECT_NEAR(child->transform().localPosition().x, 11, 1e-5);
}

// Caches (physics, render, the world rotation) keep a transform's version and its world pose;
// all must follow a change anywhere above it, even one made after the pose was last read.
TEST_F(ObjectModelTest, GrandchildSeesEveryAncestorChangeAndNothingElse) {
  GameObject* top = GameObject::Create("Top");
  GameObject* mid = GameObject::Create("Mid", &top->transform());
  GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
  GameObject* other = GameObject::Create("Other");
  Transform& t = leaf->transform();
  // The changes pile up on one tree. Each round ends by reading the leaf's pose, which fills the
  // caches the next change must make stale.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"top moved",
       [&] {
         top->transform().SetPosition({1, 0, 0});
       }},
      {"mid moved",
       [&] {
         mid->transform().SetLocalPosition({0, 2, 0});
       }},
      {"top moved again",
       [&] {
         top->transform().SetPosition({3, 0, 0});
       }},
      {"top turned", [&] { top->transform().SetRotation(Euler(0, 90, 0)); }},
      {"mid turned", [&] { mid->transform().SetLocalRotation(Euler(0, 0, 45)); }},
      {"mid re-parented", [&] { mid->transform().SetParent(&other->transform(), false); }},
      {"new top moved",
       [&] {
         other->transform().SetPosition({0, 0, 5});
       }},
      {"new top turned", [&] { other->transform().SetRotation(Euler(30, 0, 0)); }},
  };
  for (const auto& [what, change] : changes) {
    const TransformVersion before = t.version();
    // Reading a version must not itself raise it, or caches keyed on it would never hit.
    EXPECT_EQ(t.version(), before) << "stable while nothing changes, before: " << what;
    change();
    EXPECT_NE(t.version(), before) << what;
    // Worked out from mid, one level up, so a stale world position kept by the leaf cannot agree
    // with itself.
    const Vec3 expected = mid->transform().TransformPoint(t.localPosition());
    EXPECT_NEAR(glm::length(t.position() - expected), 0, 1e-5f) << what;
    // A w of 0 leaves out the translation, so the matrix only turns the direction. No scale is set
    // here, so the result keeps unit length and can be compared with forward().
    const Vec3 forwardByMatrix = Vec3(t.localToWorld() * Vec4(vec3::forward, 0));
    EXPECT_NEAR(glm::length(t.forward() - forwardByMatrix), 0, 1e-5f) << "rotation follows: " << what;
  }
  const TransformVersion settled = t.version();
  top->transform().SetPosition({9, 9, 9});  // no longer above the leaf
  EXPECT_EQ(t.version(), settled);
}

TEST_F(ObjectModelTest, EulerRoundTripsAndYawTurnsForwardToRight) {
  Vec3 f = Euler(0, 90, 0) * vec3::forward;
  EXPECT_NEAR(f.x, 1, 1e-5);
  // Yaw has to come back as 200 and not as the equal angle -160.
  Vec3 e = EulerAngles(Euler(30, 200, 10));
  EXPECT_NEAR(e.x, 30, 1e-3);
  EXPECT_NEAR(e.y, 200, 1e-3);
  EXPECT_NEAR(e.z, 10, 1e-3);
}

}  // namespace
}  // namespace wr

/*
 * Builds the keyframe clips of a pet and the state machine that picks between them. Each clip
 * function returns a constant clip made of bone tracks, and the controller links the four clips
 * through the Rest and Run bools and the Jump trigger. The jump clip and the exit from it to Run
 * are both timed from pet::kLandingTime. The controller is built on the first request and that one
 * object is returned from then on.
 */
#include "content/templates/PetAnimation.h"

#include <string>
#include <utility>
#include <vector>

namespace wr {
namespace {
using PetKeys = std::vector<Keyframe>;
using PetClip = std::shared_ptr<const AnimationClip>;
using PetC = AnimatorCondition;

constexpr const char* kPetBody = "Body";
constexpr const char* kPetHead = "Body/Head";
constexpr const char* kFootL = "FootL";
constexpr const char* kFootR = "FootR";
constexpr const char* kTail = "Tail";

// Fills the rotation and leaves the offset empty; Move does the reverse. A bone that needs both,
// such as Body in Run, gets two tracks.
BoneTrack PetTurn(const char* bone, PetKeys rotation) { return {bone, std::move(rotation), {}}; }
BoneTrack Move(const char* bone, PetKeys offset) { return {bone, {}, std::move(offset)}; }

PetClip PetIdle() {
  return AnimationClip::Make("idle", 1.6f,
                             {Move(kPetBody, {{0, {0, 0, 0}}, {0.8f, {0, 0.015f, 0}}}),
                              PetTurn(kPetHead, {{0, {0, -6, 0}}, {0.8f, {0, 6, 0}}}),
                              PetTurn(kTail, {{0, {0, 0, -20}}, {0.8f, {0, 0, 20}}}),
                              PetTurn(kFootL, {{0, {0, 0, 0}}}), PetTurn(kFootR, {{0, {0, 0, 0}}})});
}

// One cycle is two steps: the feet swap at 0.18 s, half of 0.36, and the body peaks at 0.09 and
// 0.27. A new length needs these keys scaled with it.
PetClip Run() {
  // A quick hop: the body bounces on every step while the feet paddle.
  return AnimationClip::Make(
      "run", 0.36f,
      {Move(kPetBody, {{0, {0, 0, 0}}, {0.09f, {0, 0.08f, 0}}, {0.18f, {0, 0, 0}}, {0.27f, {0, 0.08f, 0}}}),
       PetTurn(kPetBody, {{0, {8, 0, 0}}, {0.18f, {4, 0, 0}}}),
       PetTurn(kPetHead, {{0, {-6, 0, 0}}, {0.18f, {-2, 0, 0}}}),
       PetTurn(kFootL, {{0, {-40, 0, 0}}, {0.18f, {35, 0, 0}}}),
       PetTurn(kFootR, {{0, {35, 0, 0}}, {0.18f, {-40, 0, 0}}}),
       PetTurn(kTail, {{0, {0, 0, -35}}, {0.18f, {0, 0, 35}}})});
}

PetClip Rest() {
  // Curled up low with the head down, breathing slowly.
  return AnimationClip::Make(
      "rest", 3.f,
      {Move(kPetBody, {{0, {0, -0.06f, 0}}, {1.5f, {0, -0.05f, 0}}}),
       PetTurn(kPetBody, {{0, {0, 0, 8}}, {1.5f, {0, 0, 10}}}),
       PetTurn(kPetHead, {{0, {22, 0, 0}}, {1.5f, {18, 0, 0}}}), PetTurn(kFootL, {{0, {-70, 0, 0}}}),
       PetTurn(kFootR, {{0, {-70, 0, 0}}}), PetTurn(kTail, {{0, {0, 40, 0}}})});
}

// With a landing time of about 0.61 s the clip lasts about 0.76 s. The keys at 0.1 and 0.15 are
// fixed, so the landing time must stay above 0.15 to keep the keys in order.
PetClip PetJump() {
  float land = pet::kLandingTime;
  return AnimationClip::Make(
      "jump", land + 0.15f,
      {Move(kPetBody,
            {{0, {0, -0.04f, 0}}, {0.1f, {0, 0.02f, 0}}, {land, {0, 0, 0}}, {land + 0.08f, {0, -0.04f, 0}}}),
       PetTurn(kFootL, {{0, {0, 0, 0}}, {0.15f, {-60, 0, 0}}, {land, {0, 0, 0}}}),
       PetTurn(kFootR, {{0, {0, 0, 0}}, {0.15f, {-60, 0, 0}}, {land, {0, 0, 0}}}),
       PetTurn(kTail, {{0, {30, 0, 0}}})},
      {{"OnGround", land}});
}
}  // namespace

std::shared_ptr<const AnimatorController> PetAnimatorController() {
  static const auto controller = [] {
    AnimatorLayer base{"Base", 1, {}, {}};
    base.states = {{"Idle", PetIdle()}, {"Run", Run()}, {"Rest", Rest()}, {"Jump", PetJump(), 1, false}};
    auto& t = base.transitions;
    // The share of the jump clip after which Run may take over: 0.62 / 0.76, about 0.82, which is
    // 0.01 s after OnGround.
    float landed = (pet::kLandingTime + 0.01f) / (pet::kLandingTime + 0.15f);
    t.push_back({std::string(kAnyState), "Jump", {PetC::If("Jump")}, 0.05f});
    t.push_back({"Idle", "Rest", {PetC::If("Rest")}, 0.3f});
    t.push_back({"Run", "Rest", {PetC::If("Rest")}, 0.3f});
    // Apart from a jump, Rest leads only to Idle, so a curled-up pet passes through Idle before it
    // runs.
    t.push_back({"Rest", "Idle", {PetC::IfNot("Rest")}, 0.25f});
    t.push_back({"Idle", "Run", {PetC::If("Run")}, 0.1f});
    t.push_back({"Run", "Idle", {PetC::IfNot("Run")}, 0.15f});
    t.push_back({"Jump", "Run", {PetC::If("Run")}, 0.1f, landed});
    t.push_back({"Jump", "Idle", {}, 0.1f, 1.f});
    // The layer is copied here, so every transition must be pushed before this.
    return std::make_shared<const AnimatorController>(
        std::vector<AnimatorParameter>{{"Rest", AnimatorParameterType::Bool},
                                       {"Run", AnimatorParameterType::Bool},
                                       {"Jump", AnimatorParameterType::Trigger}},
        std::vector<AnimatorLayer>{base});
  }();
  return controller;
}

}  // namespace wr

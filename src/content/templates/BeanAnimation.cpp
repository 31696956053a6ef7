#include "content/templates/BeanAnimation.h"

#include <string>
#include <utility>
#include <vector>

namespace wr {
namespace {

// Angles: limbs hang down, so a negative X swings them forward (up in front); body and head
// point up, so a positive X leans them forward. A negative Z lifts the left arm out to the
// side, a positive Z the right one.
constexpr const char* kHips = "Hips";
constexpr const char* kBody = "Hips/Body";
constexpr const char* kHead = "Hips/Body/Head";
constexpr const char* kArmL = "Hips/Body/ArmL";
constexpr const char* kArmR = "Hips/Body/ArmR";
constexpr const char* kLegL = "Hips/LegL";
constexpr const char* kLegR = "Hips/LegR";

using Keys = std::vector<Keyframe>;
using Clip = std::shared_ptr<const AnimationClip>;
using C = AnimatorCondition;

BoneTrack Turn(const char* bone, Keys rotation) { return {bone, std::move(rotation), {}}; }
BoneTrack Bob(Keys offset) { return {kHips, {}, std::move(offset)}; }

// The right side's keys for a pose given for the left side.
Keys Mirror(Keys keys) {
  for (Keyframe& k : keys) k.value = {k.value.x, -k.value.y, -k.value.z};
  return keys;
}

// Loops are keyed without a closing key: the curve wraps back to the first key.
Clip Idle() {
  Keys arm{{0, {0, 0, -5}}, {1.f, {-3, 0, -8}}};
  return AnimationClip::Make(
      "idle", 2.f,
      {Bob({{0, {0, 0, 0}}, {1.f, {0, -0.025f, 0}}}), Turn(kBody, {{0, {0, 0, 0}}, {1.f, {3, 0, 0}}}),
       Turn(kHead, {{0, {0, 0, 0}}, {1.f, {-3, 0, 0}}}), Turn(kArmL, arm), Turn(kArmR, Mirror(arm)),
       Turn(kLegL, {{0, {0, 0, 0}}}), Turn(kLegR, {{0, {0, 0, 0}}})});
}

Clip Walk() {
  // Two steps; each arm swings with the opposite leg and the body bobs on every step.
  return AnimationClip::Make(
      "walk", 0.6f,
      {Bob({{0, {0, 0, 0}}, {0.15f, {0, 0.07f, 0}}, {0.3f, {0, 0, 0}}, {0.45f, {0, 0.07f, 0}}}),
       Turn(kHips, {{0, {0, 5, 0}}, {0.3f, {0, -5, 0}}}), Turn(kBody, {{0, {8, -6, 0}}, {0.3f, {8, 6, 0}}}),
       Turn(kHead, {{0, {-4, 4, 0}}, {0.3f, {-4, -4, 0}}}),
       Turn(kLegL, {{0, {-35, 0, 0}}, {0.3f, {30, 0, 0}}}),
       Turn(kLegR, {{0, {30, 0, 0}}, {0.3f, {-35, 0, 0}}}),
       Turn(kArmL, {{0, {30, 0, -8}}, {0.3f, {-35, 0, -8}}}),
       Turn(kArmR, {{0, {-35, 0, 8}}, {0.3f, {30, 0, 8}}})});
}

constexpr float kJumpLength = 1.f;

Clip Jump() {
  // Crouch, stretch up with the arms, tuck the legs, open up for the landing, squash, stand.
  float land = bean::kLandingTime;
  Keys arm{{0, {35, 0, -10}},      {0.1f, {-150, 0, -15}}, {0.35f, {-95, 0, -45}},
           {0.65f, {-45, 0, -65}}, {land, {-20, 0, -35}},  {1.f, {0, 0, -5}}};
  Keys leg{{0, {-15, 0, 0}},     {0.1f, {8, 0, 0}},  {0.35f, {-55, 0, 0}},
           {0.65f, {-20, 0, 0}}, {land, {-5, 0, 0}}, {1.f, {0, 0, 0}}};
  return AnimationClip::Make(
      "jump", kJumpLength,
      {Bob({{0, {0, -0.1f, 0}},
            {0.1f, {0, 0.06f, 0}},
            {0.35f, {0, 0.1f, 0}},
            {0.7f, {0, 0.02f, 0}},
            {land, {0, -0.12f, 0}},
            {1.f, {0, 0, 0}}}),
       Turn(kBody,
            {{0, {14, 0, 0}}, {0.1f, {-6, 0, 0}}, {0.35f, {12, 0, 0}}, {land, {15, 0, 0}}, {1.f, {0, 0, 0}}}),
       Turn(kHead, {{0, {-6, 0, 0}}, {0.1f, {-10, 0, 0}}, {land, {-8, 0, 0}}, {1.f, {0, 0, 0}}}),
       Turn(kArmL, arm), Turn(kArmR, Mirror(arm)), Turn(kLegL, leg),
       Turn(kLegR, {{0, {-15, 0, 0}},
                    {0.1f, {8, 0, 0}},
                    {0.35f, {-40, 0, 0}},
                    {0.65f, {-10, 0, 0}},
                    {land, {-5, 0, 0}},
                    {1.f, {0, 0, 0}}})},
      {{"OnGround", land}});
}

Clip Punch() {
  // Wind up with the right arm back, then a fast jab straight ahead with the body behind it.
  return AnimationClip::Make(
      "punch", 0.6f,
      {Turn(kBody, {{0, {0, 0, 0}},
                    {0.15f, {0, -25, 0}},
                    {0.25f, {10, 25, 0}},
                    {0.4f, {8, 20, 0}},
                    {0.6f, {0, 0, 0}}}),
       Turn(kArmR, {{0, {0, 0, 5}},
                    {0.15f, {45, 0, 25}},
                    {0.25f, {-95, 0, 0}},
                    {0.4f, {-88, 0, 0}},
                    {0.6f, {0, 0, 5}}}),
       Turn(kArmL, {{0, {0, 0, -5}}, {0.15f, {-40, 0, -10}}, {0.25f, {25, 0, -10}}, {0.6f, {0, 0, -5}}}),
       Turn(kLegL, {{0, {0, 0, 0}}, {0.25f, {-20, 0, 0}}, {0.6f, {0, 0, 0}}}),
       Turn(kLegR, {{0, {0, 0, 0}}, {0.25f, {15, 0, 0}}, {0.6f, {0, 0, 0}}})},
      {{"OnHit", 0.25f}});
}

Clip Shoot() {
  // Aim with the right arm, fire, and let the recoil kick the arm and the body back.
  return AnimationClip::Make(
      "shoot", 0.55f,
      {Turn(kArmR, {{0, {-60, 0, 5}},
                    {0.1f, {-90, 0, 0}},
                    {0.17f, {-120, 0, 0}},
                    {0.35f, {-90, 0, 0}},
                    {0.55f, {0, 0, 5}}}),
       Turn(kArmL, {{0, {0, 0, -5}}, {0.1f, {-30, 0, -10}}, {0.55f, {0, 0, -5}}}),
       Turn(kBody, {{0, {0, 0, 0}}, {0.1f, {4, 0, 0}}, {0.17f, {-8, 0, 0}}, {0.55f, {0, 0, 0}}}),
       Bob({{0, {0, 0, 0}}, {0.1f, {0, 0, 0}}, {0.17f, {0, 0, -0.05f}}, {0.55f, {0, 0, 0}}})},
      {{"OnShootEvent", 0.1f}});
}

Clip Mine() {
  // Both hands lift the pick over the head, lean back, then strike down in front.
  Keys arm{{0, {0, 0, -5}},
           {0.3f, {-165, 0, -12}},
           {0.45f, {-55, 0, -12}},
           {0.6f, {-45, 0, -10}},
           {0.8f, {0, 0, -5}}};
  return AnimationClip::Make(
      "mine", 0.8f,
      {Turn(kArmL, arm), Turn(kArmR, Mirror(arm)),
       Turn(
           kBody,
           {{0, {0, 0, 0}}, {0.3f, {-12, 0, 0}}, {0.45f, {22, 0, 0}}, {0.6f, {18, 0, 0}}, {0.8f, {0, 0, 0}}}),
       Bob({{0, {0, 0, 0}}, {0.45f, {0, -0.06f, 0}}, {0.8f, {0, 0, 0}}})},
      {{"EventMine", 0.45f}});
}

Clip Carry() {
  Keys arm{{0, {-80, 0, -12}}, {0.6f, {-74, 0, -10}}};
  return AnimationClip::Make("carry", 1.2f, {Turn(kArmL, arm), Turn(kArmR, Mirror(arm))});
}

Clip Fall() {
  // Riding a path: arms up and waving a little, legs dangling.
  return AnimationClip::Make(
      "fall", 0.8f,
      {Turn(kArmL, {{0, {-170, 0, -20}}, {0.4f, {-160, 0, -35}}}),
       Turn(kArmR, {{0, {-160, 0, 35}}, {0.4f, {-170, 0, 20}}}),
       Turn(kLegL, {{0, {-25, 0, 0}}, {0.4f, {-10, 0, 0}}}),
       Turn(kLegR, {{0, {-10, 0, 0}}, {0.4f, {-25, 0, 0}}}), Turn(kBody, {{0, {-6, 0, 0}}})});
}

Clip Victory() {
  // Hop and cheer: arms high in a V, waving, the legs tucking on each hop.
  return AnimationClip::Make(
      "victory", 0.8f,
      {Bob({{0, {0, -0.05f, 0}}, {0.3f, {0, 0.35f, 0}}, {0.55f, {0, 0, 0}}, {0.7f, {0, -0.05f, 0}}}),
       Turn(kArmL, {{0, {-10, 0, -140}}, {0.4f, {-10, 0, -160}}}),
       Turn(kArmR, {{0, {-10, 0, 160}}, {0.4f, {-10, 0, 140}}}),
       Turn(kLegL, {{0, {0, 0, 0}}, {0.3f, {-30, 0, 0}}, {0.55f, {0, 0, 0}}}),
       Turn(kLegR, {{0, {0, 0, 0}}, {0.3f, {-30, 0, 0}}, {0.55f, {0, 0, 0}}}),
       Turn(kHead, {{0, {-10, 0, 0}}, {0.3f, {-18, 0, 0}}})});
}

Clip Lose() {
  // Slumped: hunched body, hanging head and arms, a slow sad sway.
  return AnimationClip::Make(
      "lose", 3.f,
      {Bob({{0, {0, -0.06f, 0}}, {1.5f, {0, -0.08f, 0}}}),
       Turn(kBody, {{0, {25, -4, 0}}, {1.5f, {28, 4, 0}}}),
       Turn(kHead, {{0, {28, 0, 0}}, {1.5f, {24, 0, 0}}}), Turn(kArmL, {{0, {12, 0, -2}}}),
       Turn(kArmR, {{0, {12, 0, 2}}}), Turn(kLegL, {{0, {0, 0, 0}}}), Turn(kLegR, {{0, {0, 0, 0}}})});
}

Clip BazookaHold() {
  return AnimationClip::Make("bazooka", 1.f,
                             {Turn(kArmR, {{0, {-125, 0, 25}}, {0.5f, {-122, 0, 25}}}),
                              Turn(kArmL, {{0, {-75, 0, 25}}, {0.5f, {-72, 0, 25}}})});
}

// After an action: to walking or standing once the clip is nearly over, and into a jump as
// soon as its event has passed.
void ReturnFromAction(std::vector<AnimatorTransition>& out, const std::string& action, float afterEvent) {
  out.push_back({action, "Jump", {C::If("Jump")}, 0.06f, afterEvent});
  out.push_back({action, "Walk", {C::If("Walk")}, 0.15f, 0.9f});
  out.push_back({action, "Idle", {}, 0.15f, 0.9f});
}

AnimatorLayer BaseLayer() {
  AnimatorLayer base{"Base", 1, {}, {}};
  base.states = {{"Idle", Idle()},
                 {"Walk", Walk()},
                 {"Jump", Jump(), 1, false},
                 {"Punch", Punch(), 1, false},
                 {"Shoot", Shoot(), 1, false},
                 {"Mine", Mine(), 1, false},
                 {"Fall", Fall()},
                 {"Victory", Victory()},
                 {"Lose", Lose()}};
  auto& t = base.transitions;
  t.push_back({std::string(kAnyState), "Victory", {C::If("Victory")}, 0.2f});
  t.push_back({std::string(kAnyState), "Lose", {C::If("Lose")}, 0.3f});
  t.push_back({"Victory", "Idle", {C::IfNot("Victory")}, 0.2f});
  t.push_back({"Lose", "Idle", {C::IfNot("Lose")}, 0.3f});
  for (const char* from : {"Idle", "Walk"}) {
    t.push_back({from, "Jump", {C::If("Jump")}, 0.06f});
    t.push_back({from, "Punch", {C::If("Hit")}, 0.05f});
    t.push_back({from, "Shoot", {C::If("Shoot")}, 0.05f});
    t.push_back({from, "Mine", {C::If("Mine")}, 0.08f});
    t.push_back({from, "Fall", {C::If("Fall")}, 0.15f});
  }
  t.push_back({"Idle", "Walk", {C::If("Walk")}, 0.15f});
  t.push_back({"Walk", "Idle", {C::IfNot("Walk")}, 0.2f});
  t.push_back({"Fall", "Idle", {C::IfNot("Fall")}, 0.2f});
  // The landing event must never be cut off: gameplay only counts a character grounded again
  // once it has fired. After it, a new jump restarts the clip.
  float landed = (bean::kLandingTime + 0.01f) / kJumpLength;
  t.push_back({"Jump", "Jump", {C::If("Jump")}, 0.06f, landed});
  t.push_back({"Jump", "Fall", {C::If("Fall")}, 0.15f, landed});
  t.push_back({"Jump", "Walk", {C::If("Walk")}, 0.15f, 0.92f});
  t.push_back({"Jump", "Idle", {}, 0.15f, 0.92f});
  ReturnFromAction(t, "Punch", 0.26f / 0.6f);
  ReturnFromAction(t, "Shoot", 0.11f / 0.55f);
  ReturnFromAction(t, "Mine", 0.46f / 0.8f);
  return base;
}

std::shared_ptr<const AnimatorController> Build() {
  using T = AnimatorParameterType;
  std::vector<AnimatorParameter> parameters{{"Jump", T::Trigger}, {"Hit", T::Trigger},  {"Shoot", T::Trigger},
                                            {"Mine", T::Trigger}, {"Grab", T::Bool},    {"Walk", T::Bool},
                                            {"Fall", T::Bool},    {"Victory", T::Bool}, {"Lose", T::Bool}};
  AnimatorLayer carry{"Carry", 1, {{"Empty", nullptr}, {"Carry", Carry()}}, {}};
  carry.transitions = {{"Empty", "Carry", {C::If("Grab")}, 0.2f},
                       {"Carry", "Empty", {C::IfNot("Grab")}, 0.2f}};
  AnimatorLayer bazooka{"Bazooka", 0, {{"Hold", BazookaHold()}}, {}};
  return std::make_shared<AnimatorController>(std::move(parameters),
                                              std::vector<AnimatorLayer>{BaseLayer(), carry, bazooka});
}

}  // namespace

std::shared_ptr<const AnimatorController> BeanAnimatorController() {
  static const std::shared_ptr<const AnimatorController> controller = Build();
  return controller;
}

}  // namespace wr

// "StompingGiant": a huge bright bean with big eyes and a striped mallet held high. It
// shuffles round on the spot, charges whoever comes into sight, and strikes where they stood:
// an overhead smash, a sweep all round at knee height, or a pound left then right. Each
// strike starts with the mallet slowly raised (or drawn back), so it can be seen coming.
#include "content/scenes/MapKit.h"
#include "content/sounds/SoundLibrary.h"
#include "maps/EventHelperMonsterClicked.h"
#include "maps/MonsterClicked.h"
#include "match/CharacterAudio.h"
#include "match/Tags.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace stomping_giant_template {

using mapkit::Look;
using Event = EventHelperMonsterClicked;

constexpr float kBodyRadius = 1.3f;
constexpr float kBodyHeight = 4.2f;
constexpr float kHips = 0.8f;
constexpr float kShoulder = 3.2f;
constexpr float kHandle = 2.4f;
constexpr float kHeadRadius = 0.95f;
constexpr float kSightRadius = 9;
constexpr float kHeld = -60;  // mallet up and forward, over everyone's head
constexpr float kSlam = 75;   // mallet head on the ground in front
constexpr float kRaised = -130;
constexpr float kLowered = 60;  // mallet head at knee height, all round
constexpr const char* kArms = "Body/Spin/Arms";
constexpr const char* kSpin = "Body/Spin";

// Turn direction and attack of every charge, the same on every peer.
const std::vector<int> kAttackSequence{0, 2, 1, 3, 1, 0, 2, 1, 3, 0, 2, 0, 1, 2, 1, 0, 3, 2, 1, 0};

BoneTrack Arms(std::vector<Keyframe> pitch) { return BoneTrack{kArms, std::move(pitch), {}}; }

std::shared_ptr<const AnimationClip> TurnClip() {
  return AnimationClip::Make(
      "Turn", 1.6f,
      {Arms({{0, {kHeld, 0, 0}}}),
       BoneTrack{"Body", {{0, {0, 0, -3}}, {0.8f, {0, 0, 3}}, {1.6f, {0, 0, -3}}}, {}},
       BoneTrack{"LegL", {}, {{0, {0, 0, 0}}, {0.4f, {0, 0.3f, 0}}, {0.8f, {0, 0, 0}}}},
       BoneTrack{"LegR", {}, {{0.8f, {0, 0, 0}}, {1.2f, {0, 0.3f, 0}}, {1.6f, {0, 0, 0}}}}});
}

std::shared_ptr<const AnimationClip> RunClip() {
  return AnimationClip::Make(
      "Run", 0.5f,
      {Arms({{0, {kHeld, 0, 0}}}),
       BoneTrack{
           "Body", {}, {{0, {0, 0, 0}}, {0.125f, {0, 0.3f, 0}}, {0.25f, {0, 0, 0}}, {0.375f, {0, 0.3f, 0}}}},
       BoneTrack{"LegL", {{0, {35, 0, 0}}, {0.25f, {-35, 0, 0}}, {0.5f, {35, 0, 0}}}, {}},
       BoneTrack{"LegR", {{0, {-35, 0, 0}}, {0.25f, {35, 0, 0}}, {0.5f, {-35, 0, 0}}}, {}}},
      {{Event::kFootStepEvent, 0}, {Event::kFootStepEvent, 0.25f}});
}

// Raised behind the head for most of a second, then down in front.
std::shared_ptr<const AnimationClip> SmashClip() {
  return AnimationClip::Make("Smash", 1.7f,
                             {Arms({{0, {kHeld, 0, 0}},
                                    {0.8f, {kRaised, 0, 0}},
                                    {0.95f, {kRaised - 10, 0, 0}},
                                    {1.1f, {kSlam, 0, 0}},
                                    {1.4f, {kSlam, 0, 0}},
                                    {1.7f, {kHeld, 0, 0}}})},
                             {{Event::kAttackEvent, 1.65f}});
}

// Drawn back and lowered to knee height, then swung once all the way round.
std::shared_ptr<const AnimationClip> SweepClip() {
  return AnimationClip::Make(
      "Sweep", 1.9f,
      {Arms({{0, {kHeld, 0, 0}}, {0.8f, {kLowered, 0, 0}}, {1.5f, {kLowered, 0, 0}}, {1.9f, {kHeld, 0, 0}}}),
       BoneTrack{kSpin,
                 {{0, {0, 0, 0}},
                  {0.8f, {0, -70, 0}},
                  {1.0f, {0, -70, 0}},
                  {1.5f, {0, 360, 0}},
                  {1.9f, {0, 360, 0}}},
                 {}}},
      {{Event::kAttackEvent, 1.85f}});
}

// Two blows, to the left and then to the right, each raised first.
std::shared_ptr<const AnimationClip> PoundClip() {
  return AnimationClip::Make("Pound", 2.0f,
                             {Arms({{0, {kHeld, 0, 0}},
                                    {0.6f, {kRaised, 0, 0}},
                                    {0.75f, {kSlam, 0, 0}},
                                    {0.95f, {kSlam, 0, 0}},
                                    {1.2f, {kRaised, 0, 0}},
                                    {1.35f, {kSlam, 0, 0}},
                                    {1.6f, {kSlam, 0, 0}},
                                    {2.0f, {kHeld, 0, 0}}}),
                              BoneTrack{kSpin,
                                        {{0, {0, 0, 0}},
                                         {0.6f, {0, -35, 0}},
                                         {0.95f, {0, -35, 0}},
                                         {1.2f, {0, 35, 0}},
                                         {1.6f, {0, 35, 0}},
                                         {2.0f, {0, 0, 0}}},
                                        {}}},
                             {{Event::kAttackEvent, 1.95f}});
}

AnimatorTransition StrikeOf(int type, const char* state) {
  return {std::string(kAnyState),
          state,
          {AnimatorCondition::If("Attack"), AnimatorCondition::Equals("AttackType", type)},
          0.1f};
}

std::shared_ptr<const AnimatorController> Controller() {
  static const auto controller = [] {
    AnimatorLayer base{"Base", 1, {}, {}};
    base.states = {{"Turn", TurnClip()},
                   {"Run", RunClip()},
                   {"Smash", SmashClip(), 1, false},
                   {"Sweep", SweepClip(), 1, false},
                   {"Pound", PoundClip(), 1, false}};
    base.transitions = {{"Turn", "Run", {AnimatorCondition::If("Run")}, 0.1f},
                        {"Run", "Turn", {AnimatorCondition::IfNot("Run")}, 0.15f},
                        StrikeOf(0, "Smash"),
                        StrikeOf(1, "Sweep"),
                        StrikeOf(2, "Pound")};
    for (const char* strike : {"Smash", "Sweep", "Pound"})
      base.transitions.push_back({strike, "Turn", {}, 0.2f, 1.f});
    return std::make_shared<const AnimatorController>(
        std::vector<AnimatorParameter>{{"TurnRight", AnimatorParameterType::Bool},
                                       {"Run", AnimatorParameterType::Bool},
                                       {"Attack", AnimatorParameterType::Trigger},
                                       {"AttackType", AnimatorParameterType::Int}},
        std::vector<AnimatorLayer>{base});
  }();
  return controller;
}

GameObject* Bone(const char* name, Transform& parent, Vec3 at) {
  GameObject* bone = GameObject::Create(name, &parent);
  bone->transform().SetLocalPosition(at);
  return bone;
}

void BuildFace(GameObject& body) {
  const auto white = Material::Make(ColorHex(0xFFFFFF));
  const auto pupil = Material::Make(ColorHex(0x1B1B2F));
  const float eyeY = kBodyHeight - 1.1f;
  for (float side : {-1.f, 1.f}) {
    Look(body, MeshLibrary::Sphere(), white, Vec3(side * 0.5f, eyeY, kBodyRadius * 0.82f), Vec3(0.8f));
    Look(body, MeshLibrary::Sphere(), pupil, Vec3(side * 0.48f, eyeY, kBodyRadius * 0.82f + 0.32f),
         Vec3(0.36f));
  }
  Look(body, MeshLibrary::Sphere(), Material::Make(ColorHex(0xFFE3F1)), Vec3(0, 1.6f, kBodyRadius * 0.55f),
       Vec3(1.7f, 1.9f, 1.0f));  // belly
}

// The mallet on the arms bone; its head carries the collider that knocks people over.
Collider* BuildMallet(GameObject& arms, const std::shared_ptr<Material>& skin) {
  Look(arms, MeshLibrary::Cylinder(), Material::Make(ColorHex(0x8A5A44)), Vec3(0, 0, kHandle / 2),
       Vec3(0.28f, kHandle, 0.28f))
      ->transform()
      .SetLocalRotation(Euler(90, 0, 0));
  for (float side : {-1.f, 1.f})
    Look(arms, MeshLibrary::Sphere(), skin, Vec3(side * 0.25f, 0, 0.45f), Vec3(0.6f));
  GameObject* head = Bone("MalletHead", arms.transform(), Vec3(0, 0, kHandle));
  head->SetTag(tags::kMonsterHit);
  head->AddComponent<Rigidbody>()->SetKinematic(true);
  auto* hit = head->AddComponent<SphereCollider>(kHeadRadius);
  Look(*head, MeshLibrary::RoundedBox(Vec3(1.3f, 1.3f, 1.7f), 0.3f),
       Material::Make(mapkit::kHazard, Pattern::Stripes, mapkit::kHazardStripe, 3), vec3::zero, vec3::one)
      ->transform()
      .SetLocalRotation(Euler(0, 90, 0));
  return hit;
}

// The bean body, legs and arms under "Model", which the animator poses; returns the mallet's
// hit collider.
Collider* BuildLook(GameObject& model) {
  const auto skin = Material::Make(ColorHex(0xB388FF), Pattern::Dots, ColorHex(0xE0CCFF), 2.5f);
  GameObject* body = Bone("Body", model.transform(), Vec3(0, kHips, 0));
  Look(*body, MeshLibrary::Capsule(kBodyRadius, kBodyHeight), skin, Vec3(0, kBodyHeight / 2, 0), vec3::one);
  BuildFace(*body);
  for (const char* leg : {"LegL", "LegR"}) {
    const float side = leg[3] == 'L' ? -1.f : 1.f;
    GameObject* bone = Bone(leg, model.transform(), Vec3(side * 0.65f, kHips + 0.2f, 0));
    Look(*bone, MeshLibrary::Capsule(0.45f, 1.2f), skin, Vec3(0, -0.5f, 0), vec3::one);
  }
  GameObject* spin = Bone("Spin", body->transform(), Vec3(0, kShoulder - kHips, 0));
  GameObject* arms = Bone("Arms", spin->transform(), Vec3(0, 0, kBodyRadius * 0.7f));
  return BuildMallet(*arms, skin);
}

void BuildStompingGiant(GameObject& root) {
  root.SetName("StompingGiant");
  root.AddComponent<Rigidbody>()->SetKinematic(true);
  // No solid body: a charge at this speed would fling people about; they run between its
  // legs instead, and only the mallet knocks them over.
  GameObject* sight = Bone("Sight", root.transform(), Vec3(0, 1, 0));
  sight->AddComponent<SphereCollider>(kSightRadius)->SetTrigger(true);
  root.AddComponent<AudioSource>();
  auto* audio = root.AddComponent<CharacterAudio>();
  audio->clips = {SoundLibrary::Get("push"), SoundLibrary::Get("explosion")};
  GameObject* model = GameObject::Create("Model", &root.transform());
  Collider* hit = BuildLook(*model);
  model->AddComponent<Animator>(Controller());
  model->AddComponent<EventHelperMonsterClicked>();
  auto* giant = root.AddComponent<MonsterClicked>();
  giant->hitCollider = hit;
  giant->random03List = kAttackSequence;
  hit->SetEnabled(false);
}

}  // namespace stomping_giant_template

WR_REGISTER_TEMPLATE("StompingGiant", stomping_giant_template::BuildStompingGiant);

}  // namespace wr

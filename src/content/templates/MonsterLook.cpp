/*
 * Turns a bare object into a walking monster with a solid capsule, a navigation agent, a sound
 * source, a drawn body and an animator. BuildMonster returns the fist so the caller can hook the
 * blow up to it. The clips made in Controller() address objects by the paths "Body" and
 * "Body/Arm", which BuildLook creates, so the names on both sides have to change together. Two
 * bool parameters, Run and Attack, steer the animator.
 */
#include "content/templates/MonsterLook.h"

#include "content/scenes/MapKit.h"
#include "content/sounds/SoundLibrary.h"
#include "match/Tags.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/Audio.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr::monster_look {

using mapkit::Look;

constexpr float kRadius = 0.8f;
constexpr float kHeight = 2.6f;
constexpr float kSwingSeconds = 1.2f;
constexpr float kStrikeAt = 0.75f;  // the fist lands here, after a slow raise

std::shared_ptr<const AnimatorController> Controller() {
  // Built once and shared by all the monsters; it is const, so none can alter it for the rest.
  static const auto controller = [] {
    auto idle = AnimationClip::Make(
        "Idle", 2, {BoneTrack{"Body", {}, {{0, {0, 0, 0}}, {1, {0, 0.06f, 0}}, {2, {0, 0, 0}}}}}, {});
    // One cycle sways from side to side once and hops twice, peaking at 0.125 and 0.375 s. First
    // and last keys match, so the cycle repeats without a jump.
    auto run = AnimationClip::Make("Run", 0.5f,
                                   {BoneTrack{"Body",
                                              {{0, {6, 0, -5}}, {0.25f, {6, 0, 5}}, {0.5f, {6, 0, -5}}},
                                              {{0, {0, 0, 0}},
                                               {0.125f, {0, 0.2f, 0}},
                                               {0.25f, {0, 0, 0}},
                                               {0.375f, {0, 0.2f, 0}},
                                               {0.5f, {0, 0, 0}}}}},
                                   {});
    // The arm goes back to -150 degrees by 0.6 s, then whips to 40 by 0.75 s: 190 degrees in 0.15
    // s. The event uses the same kStrikeAt as the key, so the blow stays in step with the pose;
    // keep it between 0.6 and kSwingSeconds or the keys fall out of order.
    auto swing = AnimationClip::Make(
        "Swing", kSwingSeconds,
        {BoneTrack{
            "Body/Arm",
            {{0, {0, 0, 0}}, {0.6f, {-150, 0, 0}}, {kStrikeAt, {40, 0, 0}}, {kSwingSeconds, {0, 0, 0}}},
            {}}},
        {{kStrikeEvent, kStrikeAt}});
    AnimatorLayer base{"Base", 1, {}, {}};
    base.states = {{"Idle", idle}, {"Run", run}, {"Attack", swing}};
    // Attack is entered from any state but leads only to Idle, so a monster that is still running
    // passes through Idle before Run resumes.
    base.transitions = {{"Idle", "Run", {AnimatorCondition::If("Run")}, 0.15f},
                        {"Run", "Idle", {AnimatorCondition::IfNot("Run")}, 0.15f},
                        {std::string(kAnyState), "Attack", {AnimatorCondition::If("Attack")}, 0.1f},
                        {"Attack", "Idle", {AnimatorCondition::IfNot("Attack")}, 0.2f, 1.f}};
    return std::make_shared<const AnimatorController>(
        std::vector<AnimatorParameter>{{"Run", AnimatorParameterType::Bool},
                                       {"Attack", AnimatorParameterType::Bool}},
        std::vector<AnimatorLayer>{base});
  }();
  return controller;
}

// Body, horns, eyes and the striking arm; returns the fist, where the blow lands.
GameObject* BuildLook(GameObject& root) {
  GameObject* body = GameObject::Create("Body", &root.transform());
  auto fur = Material::Make(mapkit::kHazard, Pattern::Dots, ColorHex(0xC2410C), 2.5f);
  auto horn = Material::Make(mapkit::kHazardStripe);
  Look(*body, MeshLibrary::Capsule(kRadius, kHeight), fur, Vec3(0, kHeight / 2, 0), vec3::one);
  for (float side : {-1.f, 1.f}) {
    Look(*body, MeshLibrary::Cone(), horn, Vec3(side * 0.45f, kHeight + 0.15f, 0), Vec3(0.3f, 0.6f, 0.3f));
    Look(*body, MeshLibrary::Sphere(), Material::Make(ColorHex(0xFFFFFF)),
         Vec3(side * 0.3f, kHeight - 0.55f, kRadius * 0.8f), Vec3(0.42f));
    Look(*body, MeshLibrary::Sphere(), Material::Make(ColorHex(0x1B1B2F)),
         Vec3(side * 0.3f, kHeight - 0.55f, kRadius * 0.8f + 0.17f), Vec3(0.2f));
  }
  // The arm's origin is the shoulder, which the swing turns about. The capsule, laid along Z,
  // reaches from -0.1 to 1.5, where the hand sits, so the fist travels on a radius of 1.5.
  GameObject* arm = GameObject::Create("Arm", &body->transform());
  arm->transform().SetLocalPosition({kRadius + 0.15f, kHeight * 0.7f, 0.2f});
  Look(*arm, MeshLibrary::Capsule(0.2f, 1.6f), fur, Vec3(0, 0, 0.7f), vec3::one)
      ->transform()
      .SetLocalRotation(Euler(90, 0, 0));
  GameObject* fist = GameObject::Create("Hand", &arm->transform());
  fist->transform().SetLocalPosition({0, 0, 1.5f});
  Look(*fist, MeshLibrary::Sphere(), horn, vec3::zero, Vec3(0.6f));
  return fist;
}

GameObject* BuildMonster(GameObject& root, float topSpeed) {
  root.SetTag(std::string(tags::kMonster));
  root.AddComponent<Rigidbody>()->SetFreezeRotation(true);
  root.AddComponent<CapsuleCollider>(kRadius, kHeight)->SetCenter(Vec3(0, kHeight / 2, 0));
  root.AddComponent<NavAgent>()->speed = topSpeed;
  auto* roar = root.AddComponent<AudioSource>();
  roar->clip = SoundLibrary::Get("explosion");
  roar->SetVolume(0.3f);
  GameObject* fist = BuildLook(root);
  // Added after the look, so the objects its clips name already exist.
  root.AddComponent<Animator>(Controller());
  return fist;
}

}  // namespace wr::monster_look

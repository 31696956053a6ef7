// The developer scene: a lit floor, a few shapes and a bean that walks (WASD, relative to the
// camera), jumps (space) and punches (E) under a smooth follow camera. Arrow keys or a right
// mouse drag turn the camera.
#include <cmath>

#include "content/templates/BeanCharacter.h"
#include "match/Tags.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"

namespace wr {
namespace {

constexpr float kWalkSpeed = 6;
constexpr float kJumpSpeed = 6;
constexpr float kTurnRate = 12;  // fraction of the turn made per second

// Yaw of the follow camera, shared so the walk direction matches what the player sees.
float gCameraYaw = 0;

// The stick's y becomes forward z. Only yaw is applied, so the result stays level and keeps the
// input's length: at yaw 90, forward input (0, 1) becomes (1, 0, 0).
Vec3 CameraRelative(Vec2 input) {
  const Quat yaw = Euler(0, gCameraYaw, 0);
  return yaw * Vec3(input.x, 0, input.y);
}

// Walks the bean's body by velocity (physics keeps it on the floor and out of the shapes),
// jumps when standing, punches, and tells the animator what it is doing.
class DemoBeanController : public Component {
 public:
  Ref<ParticleSystem> dust;

 protected:
  void Start() override {
    body_ = GetComponent<Rigidbody>();
    animator_ = GetComponentInChildren<Animator>();
  }

  void Update(float dt) override {
    if (!body_) return;
    Vec2 input{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    // A diagonal (1, 1) is 1.41 long and would walk at about 8.5 instead of 6. Shorter input is
    // left alone, so half a push still walks at half speed.
    if (glm::length(input) > 1) input = glm::normalize(input);
    const Vec3 move = CameraRelative(input);
    const bool grounded = Grounded();
    // Only x and z are overwritten. The y that physics built up is carried over, or gravity and a
    // running jump would be lost each frame.
    Vec3 v = body_->velocity();
    v.x = move.x * kWalkSpeed;
    v.z = move.z * kWalkSpeed;
    if (grounded && Input::GetButtonDown("Jump")) {
      v.y = kJumpSpeed;
      if (animator_) animator_->SetTrigger("Jump");
    }
    body_->SetVelocity(v);
    // Without input there is no direction to look in, so the bean keeps its last facing. At 60
    // frames a second each frame covers 12 / 60 = 0.2 of the remaining turn; the cap at 1 stops a
    // long frame from overshooting.
    if (glm::length(move) > 0.05f)
      transform().SetRotation(
          glm::slerp(transform().rotation(), LookRotation(move), std::min(1.f, kTurnRate * dt)));
    // A landing is the first grounded frame after an airborne one. The fall speed comes from the
    // previous Update, because contact may already have stopped the body by now. Drops slower than
    // 4 raise no dust.
    if (grounded && !wasGrounded_ && fallSpeed_ < -4 && dust) {
      dust->transform().SetPosition(transform().position() + Vec3(0, 0.05f, 0));
      dust->Emit(18);
    }
    // Both values must be stored after the landing test that reads their old contents, and before
    // the early return, so landings are still noticed without an animator.
    wasGrounded_ = grounded;
    fallSpeed_ = v.y;
    if (!animator_) return;
    animator_->SetBool("Walk", grounded && glm::length(input) > 0.1f);
    if (Input::GetKeyDown("e")) animator_->SetTrigger("Hit");
  }

 private:
  bool Grounded() const {
    RaycastHit hit;
    // Starting 0.1 above the feet keeps the ray from beginning at the floor's surface. With a
    // length of 0.25 it reaches 0.15 below them, and a hit on the bean's own body does not count
    // as ground.
    const Vec3 from = transform().position() + Vec3(0, 0.1f, 0);
    return Physics::Raycast(from, -vec3::up, hit, 0.25f) && hit.rigidbody != body_;
  }

  Rigidbody* body_ = nullptr;
  Animator* animator_ = nullptr;
  // Starts true so that the first frame on the floor is not taken for a landing.
  bool wasGrounded_ = true;
  float fallSpeed_ = 0;
};

// Sits behind and above the target and eases after it.
class DemoFollowCamera : public Component {
 public:
  Ref<GameObject> target;
  float distance = 7.5f;
  float height = 4.2f;
  float smoothing = 6;

 protected:
  // A blend of 1 jumps straight to the wanted spot, so the scene does not open with the camera
  // gliding in.
  void Start() override { Place(1); }
  void LateUpdate(float dt) override {
    float turn = Input::GetAxis("CameraTurn");
    if (Input::GetKey("left")) turn -= 1;
    if (Input::GetKey("right")) turn += 1;
    // Dividing by dt and 90 cancels the scaling applied to the yaw below, so a drag turns by
    // distance, not time: 100 pixels give 30 degrees at any usual frame rate. The floor on dt
    // avoids dividing by zero.
    if (Input::GetMouseButton(1))
      turn += (Input::mousePosition().x - lastMouse_.x) * 0.3f / std::max(dt, 1e-3f) / 90;
    // Stored even while the button is up, so a new drag starts from the current pointer position
    // instead of jumping.
    lastMouse_ = Input::mousePosition();
    gCameraYaw += turn * 90 * dt;
    // The exponential makes the easing independent of frame rate: a 1/30 s frame blends 0.181, the
    // same as two 1/60 s frames of 0.095 each.
    Place(1 - std::exp(-smoothing * dt));
  }

 private:
  // With yaw 0 and the target at the origin, the focus is (0, 1.1, 0) and the wanted spot (0, 5.3,
  // -7.5). Rotation is worked out after the move, from where the camera really is, so it faces the
  // focus even while lagging behind.
  void Place(float blend) {
    if (!target) return;
    const Vec3 focus = target->transform().position() + Vec3(0, 1.1f, 0);
    const Vec3 wanted = focus + Euler(0, gCameraYaw, 0) * Vec3(0, height, -distance);
    transform().SetPosition(glm::mix(transform().position(), wanted, blend));
    transform().SetRotation(LookRotation(focus - transform().position()));
  }
  Vec2 lastMouse_{0, 0};
};

// Returns the object so the caller can chain a collider onto it; a shape without one is only
// drawn.
GameObject* AddShape(const char* name, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> m,
                     Vec3 pos, Vec3 scale = vec3::one, Vec3 euler = vec3::zero) {
  GameObject* o = GameObject::Create(name);
  o->transform().SetPosition(pos);
  o->transform().SetLocalScale(scale);
  o->transform().SetEulerAngles(euler);
  o->AddComponent<MeshRenderer>(std::move(mesh), std::move(m));
  return o;
}

// Colliders match each shape's unit mesh; the transform's scale sizes both.
void BuildDemoCourse() {
  AddShape("Floor", MeshLibrary::RoundedBox({44, 1, 44}, 0.4f), Material::Make(ColorHex(0xB8EBC8)),
           {0, -0.5f, 0})
      ->AddComponent<BoxCollider>(Vec3(44, 1, 44));
  AddShape("Pad", MeshLibrary::RoundedBox({6, 0.3f, 6}, 0.15f),
           Material::Make(ColorHex(0xFFFFFF), Pattern::Checks, ColorHex(0x7FD3FF), 1), {9, 0.03f, 9});
  AddShape("Ball", MeshLibrary::Sphere(), Material::Make(ColorHex(0xFF8FB8)), {-4, 1, 4}, Vec3(2))
      ->AddComponent<SphereCollider>(0.5f);
  AddShape("Drum", MeshLibrary::Cylinder(),
           Material::Make(ColorHex(0xFFD23F), Pattern::Stripes, ColorHex(0xFF9F1C), 2), {4, 0.75f, 5},
           {1.6f, 1.5f, 1.6f})
      ->AddComponent<CapsuleCollider>(0.5f, 1.f);
  AddShape("Cone", MeshLibrary::Cone(), Material::Make(ColorHex(0xFF9F1C)), {-6, 1, -2}, {1.6f, 2, 1.6f})
      ->AddComponent<SphereCollider>(0.35f);
  AddShape("Ring", MeshLibrary::Torus(0.8f, 0.25f), Material::Make(ColorHex(0xB28DFF)), {0, 1.6f, 9},
           vec3::one, {90, 0, 0});
  AddShape("Crate", MeshLibrary::RoundedBox({1, 1, 1}, 0.12f),
           Material::Make(ColorHex(0x5CC8FF), Pattern::Dots, ColorHex(0xFFFFFF), 3), {6, 0.75f, -3},
           Vec3(1.5f), {0, 25, 0})
      ->AddComponent<BoxCollider>();
  const auto hex = MeshLibrary::HexPrism();
  const auto tileA = Material::Make(ColorHex(0x8FE3CF)), tileB = Material::Make(ColorHex(0x6CC4F0));
  for (int i = 0; i < 7; ++i) {
    // Heights cycle through 0.4, 0.7 and 1.0. Each centre sits at half its height, so every tile
    // stands on the floor at 0.
    const float step = static_cast<float>(i % 3);
    AddShape("Hex", hex, i % 2 ? tileA : tileB, {-12 + i * 1.55f, 0.2f + 0.15f * step, 13},
             {1.8f, 0.4f + 0.3f * step, 1.8f})
        ->AddComponent<BoxCollider>(Vec3(0.85f, 1, 0.85f));
  }
}

ParticleSystem* AddDust() {
  GameObject* o = GameObject::Create("Dust");
  auto* ps = o->AddComponent<ParticleSystem>();
  // Stays quiet until the controller calls Emit on a hard landing.
  ps->playOnStart = false;
  ps->speed = {1.5f, 3};
  ps->spreadDegrees = 80;
  ps->lifetime = {0.35f, 0.6f};
  ps->size = {0.25f, 0.45f};
  ps->endSizeFactor = 1.6f;
  ps->startColor = {1, 1, 1, 0.85f};
  ps->endColor = {1, 1, 1, 0};
  ps->gravityScale = 0.1f;
  ps->drag = 3;
  return ps;
}

void AddConfetti() {
  GameObject* o = GameObject::Create("Confetti");
  // Shares the pad's x and z, just above its top.
  o->transform().SetPosition({9, 0.4f, 9});
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->rate = 40;
  ps->speed = {5, 8};
  ps->spreadDegrees = 25;
  ps->lifetime = {1.5f, 2.2f};
  ps->size = {0.16f, 0.24f};
  ps->endSizeFactor = 1;
  ps->palette = {ColorHex(0xFF5D8F), ColorHex(0xFFD23F), ColorHex(0x5CC8FF), ColorHex(0x7CE07C),
                 ColorHex(0xB28DFF)};
  ps->endColor = {1, 1, 1, 0.9f};
  ps->gravityScale = 0.35f;
  ps->drag = 0.8f;
  ps->spinSpeed = 8;
  ps->shape = ParticleShape::Square;
}

void BuildDemo() {
  Environment& env = RenderWorld::Get().environment;
  // The render world is shared, so settings left by an earlier scene are cleared first.
  env = Environment{};

  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({52, -35, 0});
  sun->AddComponent<DirectionalLight>();

  BuildDemoCourse();
  AddConfetti();

  GameObject* bean = Instantiate("BeanCharacter");
  bean->SetName("Bean");
  bean->SetTag(tags::kPlayer);
  BeanSkin skin;
  skin.color = ColorHex(0xFF6F91);
  skin.pattern = Pattern::Stripes;
  skin.patternColor = ColorHex(0xFF9DB4);
  skin.patternScale = 3.5f;
  skin.accessory = BeanAccessory::Cap;
  skin.accessoryColor = ColorHex(0x3D7BFF);
  ApplyBeanSkin(*bean, skin);
  bean->transform().SetRotation(Euler(0, 160, 0));  // greets the camera until it walks off
  auto* body = bean->AddComponent<Rigidbody>();
  // Keeps collisions from tipping the bean over; its facing is set through the transform by the
  // controller.
  body->SetFreezeRotation(true);
  auto* capsule = bean->AddComponent<CapsuleCollider>(0.46f, 1.6f);
  // Half of the 1.6 height, which puts the capsule's bottom at the object's origin, the point the
  // ground probe and the dust measure from.
  capsule->SetCenter({0, 0.8f, 0});
  // Walking sets the velocity directly, so stopping needs no friction, and pressing against a
  // shape in mid-air does not hold the bean up.
  capsule->friction = 0;
  bean->AddComponent<DemoBeanController>()->dust = AddDust();

  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag(Camera::kMainTag);
  cam->AddComponent<Camera>();
  cam->AddComponent<DemoFollowCamera>()->target = bean;
  // The yaw is a global that outlives the scene, so a rebuilt demo would otherwise open at the
  // last angle used.
  gCameraYaw = 0;
}

}  // namespace

WR_REGISTER_SCENE(100, "DEMO", BuildDemo);

}  // namespace wr

// The developer scene: a lit floor, a few shapes and a bean that walks (WASD, relative to the
// camera), jumps (space) and punches (E) under a smooth follow camera. Arrow keys or a right
// mouse drag turn the camera.
#include <cmath>

#include "content/templates/BeanCharacter.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/input/Input.h"
#include "platform/render/Billboard.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"

namespace wr {
namespace {

constexpr float kWalkSpeed = 6;
constexpr float kJumpSpeed = 7.5f;
constexpr float kGravity = 22;
constexpr float kTurnSpeed = 720;  // degrees per second

// Yaw of the follow camera, shared so the walk direction matches what the player sees.
float gCameraYaw = 0;

Vec3 CameraRelative(Vec2 input) {
  const Quat yaw = Euler(0, gCameraYaw, 0);
  return yaw * Vec3(input.x, 0, input.y);
}

// Moves the bean without physics: walk, jump with gravity, punch, and a simple limb swing.
class DemoBeanController : public Component {
 public:
  Ref<ParticleSystem> dust;

 protected:
  void Start() override {
    hips_ = transform().Find("Model/Hips");
    armL_ = transform().Find("Model/Hips/Body/ArmL");
    armR_ = transform().Find("Model/Hips/Body/ArmR");
    legL_ = transform().Find("Model/Hips/LegL");
    legR_ = transform().Find("Model/Hips/LegR");
  }

  void Update(float dt) override {
    Vec2 input{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    if (glm::length(input) > 1) input = glm::normalize(input);
    const Vec3 move = CameraRelative(input);
    Vec3 p = transform().position() + move * kWalkSpeed * dt;
    if (glm::length(move) > 0.05f) {
      const Quat facing = LookRotation(move);
      transform().SetRotation(glm::slerp(transform().rotation(), facing, std::min(1.f, kTurnSpeed / 180.f * dt * 3)));
    }
    const bool grounded = p.y <= 0.001f;
    if (grounded && Input::GetButtonDown("Jump")) verticalSpeed_ = kJumpSpeed;
    verticalSpeed_ -= kGravity * dt;
    p.y += verticalSpeed_ * dt;
    if (p.y <= 0) {
      if (!grounded && verticalSpeed_ < -4 && dust) {
        dust->transform().SetPosition({p.x, 0.05f, p.z});
        dust->Emit(18);
      }
      p.y = 0;
      verticalSpeed_ = 0;
    }
    transform().SetPosition(p);
    if (Input::GetKeyDown("e") && punch_ <= 0) punch_ = 0.35f;
    Animate(dt, glm::length(input), p.y > 0.001f);
  }

 private:
  void Animate(float dt, float walk, bool airborne) {
    if (!hips_) return;
    phase_ += dt * 11 * walk;
    const float swing = airborne ? 0 : std::sin(phase_) * 35 * walk;
    legL_->SetLocalEulerAngles({swing, 0, 0});
    legR_->SetLocalEulerAngles({-swing, 0, 0});
    armL_->SetLocalEulerAngles({-swing * 0.8f, 0, airborne ? -60.f : 0.f});
    punch_ = std::max(0.f, punch_ - dt);
    const float jab = punch_ > 0 ? std::sin(punch_ / 0.35f * 3.14159f) : 0;
    armR_->SetLocalEulerAngles({swing * 0.8f - jab * 95, 0, airborne ? 60.f : 0.f});
    const float bob = airborne ? 0 : std::abs(std::sin(phase_)) * 0.06f * walk;
    hips_->SetLocalPosition({0, 0.45f + bob, 0});
  }

  Transform* hips_ = nullptr;
  Transform* armL_ = nullptr;
  Transform* armR_ = nullptr;
  Transform* legL_ = nullptr;
  Transform* legR_ = nullptr;
  float verticalSpeed_ = 0;
  float phase_ = 0;
  float punch_ = 0;
};

// Sits behind and above the target and eases after it.
class DemoFollowCamera : public Component {
 public:
  Ref<GameObject> target;
  float distance = 7.5f;
  float height = 4.2f;
  float smoothing = 6;

 protected:
  void Start() override { Place(1); }
  void LateUpdate(float dt) override {
    float turn = Input::GetAxis("CameraTurn");
    if (Input::GetKey("left")) turn -= 1;
    if (Input::GetKey("right")) turn += 1;
    if (Input::GetMouseButton(1)) turn += (Input::mousePosition().x - lastMouse_.x) * 0.3f / std::max(dt, 1e-3f) / 90;
    lastMouse_ = Input::mousePosition();
    gCameraYaw += turn * 90 * dt;
    Place(1 - std::exp(-smoothing * dt));
  }

 private:
  void Place(float blend) {
    if (!target) return;
    const Vec3 focus = target->transform().position() + Vec3(0, 1.1f, 0);
    const Vec3 wanted = focus + Euler(0, gCameraYaw, 0) * Vec3(0, height, -distance);
    transform().SetPosition(glm::mix(transform().position(), wanted, blend));
    transform().SetRotation(LookRotation(focus - transform().position()));
  }
  Vec2 lastMouse_{0, 0};
};

void AddShape(const char* name, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> m, Vec3 pos,
              Vec3 scale = vec3::one, Vec3 euler = vec3::zero) {
  GameObject* o = GameObject::Create(name);
  o->transform().SetPosition(pos);
  o->transform().SetLocalScale(scale);
  o->transform().SetEulerAngles(euler);
  o->AddComponent<MeshRenderer>(std::move(mesh), std::move(m));
}

void BuildCourse() {
  AddShape("Floor", MeshLibrary::RoundedBox({44, 1, 44}, 0.4f), Material::Make(ColorHex(0xB8EBC8)), {0, -0.5f, 0});
  AddShape("Pad", MeshLibrary::RoundedBox({6, 0.3f, 6}, 0.15f),
           Material::Make(ColorHex(0xFFFFFF), Pattern::Checks, ColorHex(0x7FD3FF), 1), {9, 0.15f - 0.12f, 9});
  AddShape("Ball", MeshLibrary::Sphere(), Material::Make(ColorHex(0xFF8FB8)), {-4, 1, 4}, Vec3(2));
  AddShape("Drum", MeshLibrary::Cylinder(), Material::Make(ColorHex(0xFFD23F), Pattern::Stripes, ColorHex(0xFF9F1C), 2),
           {4, 0.75f, 5}, {1.6f, 1.5f, 1.6f});
  AddShape("Cone", MeshLibrary::Cone(), Material::Make(ColorHex(0xFF9F1C)), {-6, 1, -2}, {1.6f, 2, 1.6f});
  AddShape("Ring", MeshLibrary::Torus(0.8f, 0.25f), Material::Make(ColorHex(0xB28DFF)), {0, 1.6f, 9}, vec3::one,
           {90, 0, 0});
  AddShape("Crate", MeshLibrary::RoundedBox({1, 1, 1}, 0.12f),
           Material::Make(ColorHex(0x5CC8FF), Pattern::Dots, ColorHex(0xFFFFFF), 3), {6, 0.75f, -3}, Vec3(1.5f),
           {0, 25, 0});
  const auto hex = MeshLibrary::HexPrism();
  const auto tileA = Material::Make(ColorHex(0x8FE3CF)), tileB = Material::Make(ColorHex(0x6CC4F0));
  for (int i = 0; i < 7; ++i)
    AddShape("Hex", hex, i % 2 ? tileA : tileB, {-12 + i * 1.55f, 0.2f + 0.15f * static_cast<float>(i % 3), 13},
             {1.8f, 0.4f + 0.3f * static_cast<float>(i % 3), 1.8f});
}

ParticleSystem* AddDust() {
  GameObject* o = GameObject::Create("Dust");
  auto* ps = o->AddComponent<ParticleSystem>();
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
  o->transform().SetPosition({9, 0.4f, 9});
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->rate = 40;
  ps->speed = {5, 8};
  ps->spreadDegrees = 25;
  ps->lifetime = {1.5f, 2.2f};
  ps->size = {0.16f, 0.24f};
  ps->endSizeFactor = 1;
  ps->palette = {ColorHex(0xFF5D8F), ColorHex(0xFFD23F), ColorHex(0x5CC8FF), ColorHex(0x7CE07C), ColorHex(0xB28DFF)};
  ps->endColor = {1, 1, 1, 0.9f};
  ps->gravityScale = 0.35f;
  ps->drag = 0.8f;
  ps->spinSpeed = 8;
  ps->shape = ParticleShape::Square;
}

void BuildDemo() {
  Environment& env = RenderWorld::Get().environment;
  env = Environment{};

  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({52, -35, 0});
  sun->AddComponent<DirectionalLight>();

  BuildCourse();
  AddConfetti();

  GameObject* bean = Instantiate("BeanCharacter");
  bean->SetName("Bean");
  bean->SetTag("Player");
  BeanSkin skin;
  skin.color = ColorHex(0xFF6F91);
  skin.pattern = Pattern::Stripes;
  skin.patternColor = ColorHex(0xFF9DB4);
  skin.patternScale = 5;
  skin.accessory = BeanAccessory::Cap;
  skin.accessoryColor = ColorHex(0x3D7BFF);
  ApplyBeanSkin(*bean, skin);
  bean->transform().SetRotation(Euler(0, 160, 0));  // greets the camera until it walks off
  bean->AddComponent<DemoBeanController>()->dust = AddDust();

  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  cam->AddComponent<DemoFollowCamera>()->target = bean;
  gCameraYaw = 0;
}

}  // namespace

WR_REGISTER_SCENE(100, "DEMO", BuildDemo);

}  // namespace wr

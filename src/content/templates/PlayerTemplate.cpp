#include "content/templates/PlayerTemplate.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/templates/BeanCharacter.h"
#include "content/templates/BeanSkinView.h"
#include "content/templates/ChatBubble.h"
#include "content/templates/CrownLook.h"
#include "content/templates/EggLook.h"
#include "content/templates/MiningLook.h"
#include "content/ui/UiStyle.h"
#include "maps/SetBombManager.h"
#include "maps/SetGemManager.h"
#include "match/AnimEventHelper.h"
#include "match/CharacterAudio.h"
#include "match/CheckCollision.h"
#include "match/HitBehavior.h"
#include "match/LandingDust.h"
#include "match/NameManager.h"
#include "match/NetworkBody.h"
#include "match/PlayerController.h"
#include "match/SavePosition.h"
#include "match/ShootingBehavior.h"
#include "match/SquashStretch.h"
#include "match/Tags.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RagdollRig.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWorldAnchor.h"

namespace wr {
namespace {

// Short synthesized blips: a sweep from f0 to f1 Hz with a quick decay, optionally noisy.
std::shared_ptr<AudioClip> Blip(const char* name, float f0, float f1, float seconds, float noise) {
  int n = static_cast<int>(seconds * AudioClip::kSampleRate);
  std::vector<short> pcm(n);
  float phase = 0;
  unsigned seed = 1234;
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n);
    phase += 2 * 3.14159265f * (f0 + (f1 - f0) * t) / AudioClip::kSampleRate;
    seed = seed * 1664525u + 1013904223u;
    float white = static_cast<float>(seed >> 8) / static_cast<float>(1 << 24) * 2 - 1;
    float v = (1 - noise) * std::sin(phase) + noise * white;
    pcm[i] = static_cast<short>(v * (1 - t) * (1 - t) * 12000);
  }
  return std::make_shared<AudioClip>(name, std::move(pcm));
}

const std::vector<std::shared_ptr<AudioClip>>& CharacterClips() {
  static const std::vector<std::shared_ptr<AudioClip>> clips = {
      Blip("bean_jump", 320, 720, 0.18f, 0),     Blip("bean_pushed", 500, 140, 0.3f, 0.3f),
      Blip("bean_item", 660, 990, 0.2f, 0),      Blip("bean_crown", 880, 1320, 0.3f, 0),
      Blip("bean_punch", 180, 90, 0.12f, 0.6f),  Blip("bean_land", 210, 110, 0.09f, 0.5f),
      Blip("bean_fall", 1100, 260, 0.8f, 0.05f),  // the cartoon whistle of a long drop
  };
  return clips;
}

GameObject* Item(GameObject& root, const char* name, Vec3 at) {
  GameObject* o = GameObject::Create(name, &root.transform());
  o->transform().SetLocalPosition(at);
  o->SetActive(false);
  return o;
}

// The tag's label sits on the match canvas and follows the tag on screen: white with a dark
// outline, and a gold arrow over the local player's.
void NameLabel(GameObject& tag, NameManager& names) {
  GameObject* canvas = GameObject::Find("/Canvas");
  RectTransform* parent = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
  if (!parent) return;
  RectTransform* holder = RectTransform::Create("NameTag", parent);
  holder->SetSizeDelta({320, 52});
  holder->transform().SetSiblingIndex(0);  // under every control
  auto* anchor = holder->gameObject().AddComponent<UiWorldAnchor>();
  anchor->target = &tag;
  names.label = &holder->gameObject();
  // The text sits in its own rect so the tag can lift it clear of its neighbours.
  RectTransform* label = RectTransform::Create("Label", holder);
  label->SetSizeDelta({320, 52});
  auto* text = label->gameObject().AddComponent<Text>();
  text->fontSize = 34;
  text->outlineWidth = 4;
  text->outlineColor = UiStyle::kInk;
  text->shrinkToFit = true;
  names.textName = text;
  RectTransform* arrow = RectTransform::Create("Arrow", label);
  arrow->SetSizeDelta({44, 44});
  arrow->SetAnchoredPosition({0, 46});
  auto* glyph = arrow->gameObject().AddComponent<Image>();
  glyph->icon = 0xf0d7;  // caret-down
  glyph->iconOnly = true;
  glyph->iconScale = 1;
  glyph->color = UiStyle::kGold;
  glyph->raycastTarget = false;
  arrow->gameObject().SetActive(false);
  names.arrow = &arrow->gameObject();
  RectTransform* mark = RectTransform::Create("TeamMark", label);
  mark->SetSizeDelta({40, 40});
  mark->SetAnchoredPosition({0, -40});
  auto* shape = mark->gameObject().AddComponent<Image>();
  shape->iconOnly = true;
  shape->iconScale = 1;
  shape->outlineWidth = 3;
  shape->outlineColor = UiStyle::kInk;
  shape->raycastTarget = false;
  mark->gameObject().SetActive(false);
  names.teamMark = shape;
}

// The local player's ground ring: a flat glowing gold hoop round the feet that picks the
// player out of a crowd from any camera angle. Hidden until the tag is marked as the player's.
GameObject* PlayerRing(GameObject& root) {
  GameObject* ring = Item(root, "PlayerRing", {0, 0.04f, 0});
  ring->transform().SetLocalScale({1, 0.15f, 1});
  auto look = Material::Make(UiStyle::kGold);
  look->unlit = true;
  auto* renderer = ring->AddComponent<MeshRenderer>(MeshLibrary::Torus(0.62f, 0.09f), look);
  renderer->castShadows = false;
  return ring;
}

// A carried item with its look, hidden until it is picked up.
GameObject* Carried(GameObject& root, const char* name, Vec3 at, std::shared_ptr<const Mesh> mesh, Vec3 size,
                    Vec4 color) {
  GameObject* item = Item(root, name, at);
  GameObject* look = GameObject::Create("Mesh", &item->transform());
  look->transform().SetLocalScale(size);
  look->AddComponent<MeshRenderer>(std::move(mesh), Material::Make(color));
  return item;
}

// The candy blaster of the gun map at the right hand, its barrel along the facing, so a shot
// reads as leaving it; hidden until the map arms it.
GameObject* CandyBlaster(GameObject& root) {
  GameObject* gun = Item(root, "Gun", {0.42f, 0.6f, 0.35f});
  auto part = [gun](std::shared_ptr<const Mesh> mesh, Vec3 at, Vec3 size, Quat turn, Vec4 color) {
    GameObject* look = GameObject::Create("Mesh", &gun->transform());
    look->transform().SetLocalPosition(at);
    look->transform().SetLocalRotation(turn);
    look->transform().SetLocalScale(size);
    look->AddComponent<MeshRenderer>(std::move(mesh), Material::Make(color));
  };
  part(MeshLibrary::RoundedBox({1, 1, 1}, 0.3f), {0, 0, 0}, {0.16f, 0.2f, 0.3f}, kIdentityRotation,
       ColorHex(0xFF5FA2));
  part(MeshLibrary::Cylinder(), {0, 0.03f, 0.25f}, {0.09f, 0.28f, 0.09f}, Euler(90, 0, 0),
       ColorHex(0x7FE7FF));
  return gun;
}

// The bazooka of the flag map on the right shoulder. Its right vector points along the facing,
// the way the grenade is launched; hidden until the map arms it.
GameObject* Bazooka(GameObject& root) {
  GameObject* bazooka = Item(root, "Bazooka", {0.35f, 1.15f, 0.35f});
  bazooka->transform().SetLocalRotation(Euler(0, -90, 0));
  GameObject* tube = GameObject::Create("Mesh", &bazooka->transform());
  tube->transform().SetLocalRotation(Euler(0, 0, 90));
  tube->transform().SetLocalScale({0.2f, 0.7f, 0.2f});
  tube->AddComponent<MeshRenderer>(MeshLibrary::Cylinder(), Material::Make(ColorHex(0x6B7A8F)));
  return bazooka;
}

// Soft dust that sprays out low round the feet and hangs a moment; the landing sets how far.
ParticleSystem* LandingPuff(GameObject& root) {
  auto* dust = Item(root, "Dust", {0, 0.05f, 0})->AddComponent<ParticleSystem>();
  dust->gameObject().SetActive(true);
  dust->playOnStart = false;
  dust->maxParticles = 2 * LandingDust::kMostPuffs;
  dust->radius = 0.25f;
  dust->spreadDegrees = 80;
  dust->lifetime = {0.3f, 0.55f};
  dust->size = {0.18f, 0.32f};
  dust->endSizeFactor = 1.8f;
  dust->startColor = {0.96f, 0.92f, 0.84f, 0.85f};
  dust->endColor = {0.96f, 0.92f, 0.84f, 0};
  dust->gravityScale = 0.05f;
  dust->drag = 4;
  return dust;
}

// Bright sparks where a punch lands.
ParticleSystem* HitSparks(GameObject& root) {
  auto* sparks = Item(root, "HitFx", {0, 1, 0.6f})->AddComponent<ParticleSystem>();
  sparks->gameObject().SetActive(true);
  sparks->playOnStart = false;
  sparks->maxParticles = 3 * HitBehavior::kHitSparks;
  sparks->speed = {3, 6};
  sparks->lifetime = {0.15f, 0.32f};
  sparks->size = {0.12f, 0.22f};
  sparks->endSizeFactor = 0.3f;
  sparks->palette = {ColorHex(0xFFF3A0), ColorHex(0xFFFFFF), ColorHex(0xFFB13D)};
  sparks->endColor = {1, 0.9f, 0.5f, 0};
  sparks->gravityScale = 0.3f;
  sparks->drag = 3;
  return sparks;
}

}  // namespace

std::vector<RagdollRig::Limb> BeanLimbs() {
  return {
      {"Model/Hips", "", 0.3f, 0.5f, 2.f},
      {"Model/Hips/Body/Head", "Model/Hips", 0.25f, 0.3f, 0.8f},
      {"Model/Hips/Body/ArmL", "Model/Hips", 0.1f, 0.4f, 0.3f},
      {"Model/Hips/Body/ArmR", "Model/Hips", 0.1f, 0.4f, 0.3f},
      {"Model/Hips/LegL", "Model/Hips", 0.12f, 0.35f, 0.4f},
      {"Model/Hips/LegR", "Model/Hips", 0.12f, 0.35f, 0.4f},
  };
}

void BuildParticipant(GameObject& root, Player& player) {
  auto* body = root.AddComponent<Rigidbody>();
  body->SetMass(1);
  body->SetFreezeRotation(true);
  auto* capsule = root.AddComponent<CapsuleCollider>(0.4f, 1.6f);
  capsule->SetCenter({0, 0.8f, 0});
  capsule->friction = 0.2f;

  BuildBeanCharacter(root);
  root.AddComponent<BeanSkinView>();
  // The bean's own animator is the one it plays: a second one beside it would be the one
  // found by whoever looks the animator up (the network pose among them) and never driven.
  GameObject* model = &root.transform().Find("Model")->gameObject();
  auto* animator = model->GetComponent<Animator>();
  model->AddComponent<AnimEventHelper>();
  player.animator = animator;

  root.AddComponent<SavePosition>();
  root.AddComponent<SquashStretch>();
  root.AddComponent<LandingDust>()->dust = LandingPuff(root);
  auto* audio = root.AddComponent<CharacterAudio>();
  audio->clips = CharacterClips();
  root.AddComponent<AudioSource>();
  player.characterAudio = audio;

  auto* hit = root.AddComponent<HitBehavior>();
  hit->foot = Item(root, "Foot", {0, 0.7f, 0.6f});
  hit->foot->SetActive(true);
  hit->hitFx = HitSparks(root);
  auto* weapons = root.AddComponent<ShootingBehavior>();
  weapons->gun[ShootingBehavior::kGun] = CandyBlaster(root);
  weapons->gun[ShootingBehavior::kBazooka] = Bazooka(root);
  root.AddComponent<SetBombManager>();
  root.AddComponent<SetGemManager>();

  auto* rig = root.AddComponent<RagdollRig>(BeanLimbs());
  auto* contacts = root.AddComponent<CheckCollision>();
  contacts->ragdollRig = rig;
  contacts->rootTranform = model;

  player.grabEnemyObject = {
      Carried(root, "Creature", {0, 1.1f, 0.55f}, MeshLibrary::Sphere(), Vec3(0.55f), ColorHex(0xFF7A2E)),
      BuildCarriedPickaxe(root), BuildCarriedGemLoad(root), BuildCarriedEgg(root), BuildCarriedCrown(root)};

  GameObject* tag = GameObject::Create("NameTag", &root.transform());
  tag->transform().SetLocalPosition({0, 2.1f, 0});
  auto* names = tag->AddComponent<NameManager>();
  NameLabel(*tag, *names);
  names->ring = PlayerRing(root);
  player.nameManager = names;
  BuildChatBubble(root);
}

namespace {
void BuildPlayer(GameObject& root) {
  root.SetName("Player");
  root.SetTag(tags::kPlayer);
  auto* player = root.AddComponent<PlayerController>();
  player->isMainPlayer = true;
  BuildParticipant(root, *player);
  root.AddComponent<NetworkBody>();
}
}  // namespace

WR_REGISTER_TEMPLATE("PlayerTemplate", BuildPlayer);

}  // namespace wr

/*
 * Assembles a pet from simple meshes hung on a small tree of unscaled bone nodes. BuildPetModel
 * derives the materials from the pet's colour, builds the body, head, eyes, feet and tail bone
 * common to all kinds, then lets Features add what sets the kind apart. The names and nesting of
 * the bones have to match the track paths in the pets' animator controller.
 */
#include "content/templates/PetModels.h"

#include "content/templates/PetAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "progression/PetAnimEvent.h"

namespace wr {
namespace {
using MaterialRef = std::shared_ptr<Material>;

struct PetLook {
  MaterialRef main, dark, light, ink, white, accent;
};

// Derives the shades from one colour: dark keeps 65% of each channel and light goes 60% of the way
// to white, so a channel of 0.5 becomes 0.325 and 0.8.
PetLook LookOf(unsigned rgb) {
  Vec4 c = ColorHex(rgb);
  auto shade = [&](float by) { return Material::Make(glm::mix(c, Vec4{0, 0, 0, 1}, by)); };
  // Filled by position in the order main, dark, light, ink, white, accent. All six have the same
  // type, so a swapped pair still compiles and shows up only as wrong colours.
  PetLook l{Material::Make(c),
            shade(0.35f),
            Material::Make(glm::mix(c, Vec4{1, 1, 1, 1}, 0.6f)),
            Material::Make(ColorHex(0x1E2240)),
            Material::Make(ColorHex(0xFAFBFF)),
            Material::Make(ColorHex(0xFF9A1F))};
  // The white parts share this material, so the eyes, the fox's muzzle and the penguin's belly all
  // get the same slight glow.
  l.white->emission = Vec3(0.2f);
  return l;
}

GameObject* PetNode(const char* name, Transform& parent, Vec3 position) {
  GameObject* o = GameObject::Create(name, &parent);
  o->transform().SetLocalPosition(position);
  return o;
}

GameObject* PetPart(const char* name, Transform& parent, std::shared_ptr<const Mesh> mesh,
                    const MaterialRef& m, Vec3 position, Vec3 scale, Vec3 euler = vec3::zero) {
  GameObject* o = PetNode(name, parent, position);
  o->transform().SetLocalScale(scale);
  o->transform().SetLocalEulerAngles(euler);
  o->AddComponent<MeshRenderer>(std::move(mesh), m);
  return o;
}

// Both sides of a pair, mirrored across the model's middle.
void Pair(const char* name, Transform& parent, std::shared_ptr<const Mesh> mesh, const MaterialRef& m,
          Vec3 left, Vec3 scale, Vec3 euler = vec3::zero) {
  PetPart(name, parent, mesh, m, left, scale, euler);
  // Mirroring in x keeps the pitch and flips yaw and roll: a chick wing at x -0.2 with roll 20
  // gets its twin at 0.2 with roll -20. The mesh itself is not mirrored, so it must be symmetric
  // in x.
  PetPart(name, parent, mesh, m, {-left.x, left.y, left.z}, scale, {euler.x, -euler.y, -euler.z});
}

void PetEyes(Transform& head, const PetLook& l, float y = 0.04f, float gap = 0.08f) {
  const auto sphere = MeshLibrary::Sphere();
  Pair("EyeWhite", head, sphere, l.white, {-gap, y, 0.14f}, {0.09f, 0.11f, 0.06f});
  Pair("Pupil", head, sphere, l.ink, {-gap, y - 0.005f, 0.165f}, {0.05f, 0.065f, 0.04f});
}

// Positions are local to the bone a part hangs on, so head parts nod with the head and tail parts
// wag. There is no default: a kind without a case stays the plain figure with eyes and feet.
void Features(PetKind kind, Transform& head, Transform& body, Transform& tail, const PetLook& l) {
  const auto sphere = MeshLibrary::Sphere();
  const auto cone = MeshLibrary::Cone();
  switch (kind) {
    case PetKind::None:
      return;
    case PetKind::Chick:
      PetPart("Beak", head, cone, l.accent, {0, -0.02f, 0.18f}, {0.08f, 0.1f, 0.08f}, {90, 0, 0});
      PetPart("Tuft", head, sphere, l.main, {0, 0.17f, 0}, {0.06f, 0.1f, 0.06f}, {0, 0, 15});
      PetPart("TailTip", tail, cone, l.main, {0, 0, -0.04f}, {0.1f, 0.12f, 0.1f}, {-120, 0, 0});
      Pair("Wing", body, sphere, l.main, {-0.2f, 0.02f, 0}, {0.08f, 0.16f, 0.2f}, {0, 0, 20});
      return;
    case PetKind::Puppy:
      Pair("Ear", head, sphere, l.dark, {-0.15f, 0.02f, 0}, {0.08f, 0.2f, 0.12f}, {0, 0, -15});
      PetPart("Snout", head, sphere, l.light, {0, -0.05f, 0.14f}, {0.16f, 0.11f, 0.12f});
      PetPart("Nose", head, sphere, l.ink, {0, -0.02f, 0.2f}, {0.05f, 0.04f, 0.04f});
      PetPart("TailStalk", tail, MeshLibrary::Capsule(0.03f, 0.18f), l.main, {0, 0.06f, 0}, vec3::one,
              {-35, 0, 0});
      return;
    case PetKind::Kitten:
      Pair("Ear", head, cone, l.main, {-0.09f, 0.15f, 0}, {0.09f, 0.12f, 0.06f}, {0, 0, 18});
      PetPart("Nose", head, sphere, Material::Make(ColorHex(0xFF8FA8)), {0, -0.03f, 0.17f}, Vec3(0.035f));
      PetPart("TailStalk", tail, MeshLibrary::Capsule(0.025f, 0.3f), l.main, {0, 0.12f, -0.03f}, vec3::one,
              {-20, 0, 0});
      return;
    case PetKind::Bunny:
      Pair("Ear", head, MeshLibrary::Capsule(0.04f, 0.28f), l.main, {-0.06f, 0.24f, -0.02f}, vec3::one,
           {0, 0, 10});
      // Same height and tilt as the ear but 0.03 further forward: the ear reaches z 0.02 and this
      // reaches 0.03, so a narrow strip shows in front.
      Pair("EarInside", head, MeshLibrary::Capsule(0.02f, 0.2f), Material::Make(ColorHex(0xFFB3C6)),
           {-0.06f, 0.24f, 0.01f}, vec3::one, {0, 0, 10});
      PetPart("Puff", tail, sphere, l.white, {0, 0, -0.02f}, Vec3(0.11f));
      return;
    case PetKind::Frog:
      Pair("EyeBump", head, sphere, l.main, {-0.08f, 0.12f, 0.03f}, Vec3(0.11f));
      PetPart("Mouth", head, MeshLibrary::Torus(0.1f, 0.01f), l.dark, {0, -0.06f, 0.12f}, {1, 1, 0.6f},
              {75, 0, 0});
      return;
    case PetKind::Piglet:
      PetPart("Snout", head, MeshLibrary::Cylinder(), l.light, {0, -0.03f, 0.17f}, {0.12f, 0.06f, 0.12f},
              {90, 0, 0});
      // The snout's front face is at z 0.17 + 0.06 / 2 = 0.2, so nostrils centred at 0.205 sit
      // half sunk in it.
      Pair("Nostril", head, sphere, l.dark, {-0.025f, -0.03f, 0.205f}, Vec3(0.025f));
      Pair("Ear", head, cone, l.main, {-0.1f, 0.14f, 0}, {0.08f, 0.08f, 0.05f}, {-20, 0, 30});
      PetPart("Curl", tail, MeshLibrary::Torus(0.04f, 0.012f), l.main, {0, 0, -0.02f}, vec3::one, {0, 90, 0});
      return;
    case PetKind::Penguin:
      PetPart("Belly", body, sphere, l.white, {0, -0.02f, 0.08f}, {0.3f, 0.3f, 0.3f});
      PetPart("Face", head, sphere, l.white, {0, -0.01f, 0.06f}, {0.24f, 0.2f, 0.2f});
      PetPart("Beak", head, cone, l.accent, {0, -0.03f, 0.18f}, {0.06f, 0.08f, 0.06f}, {90, 0, 0});
      Pair("Flipper", body, sphere, l.main, {-0.2f, 0, 0}, {0.05f, 0.2f, 0.12f}, {0, 0, 25});
      return;
    case PetKind::Fox:
      Pair("Ear", head, cone, l.main, {-0.09f, 0.16f, 0}, {0.1f, 0.14f, 0.06f}, {0, 0, 20});
      PetPart("Muzzle", head, cone, l.white, {0, -0.04f, 0.16f}, {0.14f, 0.14f, 0.1f}, {90, 0, 0});
      PetPart("Nose", head, sphere, l.ink, {0, -0.04f, 0.24f}, Vec3(0.035f));
      PetPart("Brush", tail, sphere, l.main, {0, 0.08f, -0.1f}, {0.14f, 0.14f, 0.28f}, {-35, 0, 0});
      PetPart("BrushTip", tail, sphere, l.white, {0, 0.16f, -0.21f}, {0.09f, 0.09f, 0.1f}, {-35, 0, 0});
      return;
    case PetKind::Panda:
      Pair("Ear", head, sphere, l.ink, {-0.12f, 0.13f, 0}, {0.09f, 0.09f, 0.05f});
      // Uses the same 0.08 as the default eye gap in PetEyes and lies 0.02 behind the white, so
      // the eye stays on top. Move the two together.
      Pair("Patch", head, sphere, l.ink, {-0.08f, 0.03f, 0.12f}, {0.09f, 0.11f, 0.05f}, {0, 0, -20});
      PetPart("Nose", head, sphere, l.ink, {0, -0.04f, 0.17f}, {0.05f, 0.035f, 0.035f});
      return;
    case PetKind::Dragon:
      Pair("Horn", head, cone, Material::Make(ColorHex(0xFFD84A)), {-0.07f, 0.17f, -0.02f},
           {0.05f, 0.13f, 0.05f}, {-15, 0, 12});
      Pair("Wing", body, MeshLibrary::RoundedBox({0.02f, 0.2f, 0.24f}, 0.01f), l.dark, {-0.2f, 0.1f, -0.05f},
           vec3::one, {0, 0, 35});
      PetPart("Belly", body, sphere, Material::Make(ColorHex(0xFFD98A)), {0, -0.02f, 0.1f},
              {0.26f, 0.26f, 0.26f});
      PetPart("Spike", tail, cone, l.dark, {0, 0, -0.12f}, {0.08f, 0.22f, 0.08f}, {-100, 0, 0});
      return;
  }
}
}  // namespace

GameObject* BuildPetModel(Transform& parent, const PetAvatar& pet) {
  const PetLook l = LookOf(pet.color);
  const auto sphere = MeshLibrary::Sphere();
  GameObject* model = GameObject::Create(pet.name, &parent);
  GameObject* body = PetNode("Body", model->transform(), {0, 0.2f, 0});
  // The size goes on a child mesh, because on Body itself it would also stretch the head and
  // everything else below it.
  PetPart("Mesh", body->transform(), sphere, l.main, vec3::zero, {0.4f, 0.34f, 0.44f});
  // Head hangs under Body and follows its bounce, while the feet and tail belong to the model and
  // do not.
  GameObject* head = PetNode("Head", body->transform(), {0, 0.2f, 0.1f});
  PetPart("Mesh", head->transform(), sphere, l.main, vec3::zero, {0.34f, 0.3f, 0.32f});
  PetEyes(head->transform(), l);
  for (const char* side : {"FootL", "FootR"}) {
    float x = side[4] == 'L' ? -0.1f : 0.1f;
    GameObject* foot = PetNode(side, model->transform(), {x, 0.07f, 0.06f});
    // The centre is 0.07 - 0.02 = 0.05 above the ground and the half height is 0.045, so the sole
    // ends at about 0.005.
    PetPart("Mesh", foot->transform(), sphere, l.dark, {0, -0.02f, 0.02f}, {0.11f, 0.09f, 0.15f});
  }
  // Made for every kind, even the frog, penguin and panda that hang nothing on it; their tail
  // tracks turn an empty node.
  GameObject* tail = PetNode("Tail", model->transform(), {0, 0.2f, -0.2f});
  Features(pet.kind, head->transform(), body->transform(), tail->transform(), l);
  // Sits on the model itself, since the track paths start there and BuildPet looks the Animator up
  // on the returned object.
  model->AddComponent<Animator>(PetAnimatorController());
  model->AddComponent<PetAnimEvent>();
  return model;
}

}  // namespace wr

/*
 * Builds the bean out of nested nodes and simple meshes, and dresses it later. BuildBeanCharacter
 * lays down the skeleton once, in a default colour and with an empty accessory slot. ApplyBeanSkin
 * then finds the parts again by path, swaps the body material and refills the slot, so it can run
 * as often as the look changes. The node names tie it together: the building code, the path
 * constants here and the animator's bones must agree on them.
 */
#include "content/templates/BeanCharacter.h"

#include <array>

#include "content/templates/BeanAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace {

// Sizes both the torso capsule and the head sphere, so the two surfaces keep the same width when
// it changes.
constexpr float kBodyRadius = 0.46f;
// Paths from the character's root to the meshes that wear the body material. Eyes and accessory
// are left out on purpose of the list's use: they keep their own materials when the body is
// repainted. A renamed node must be renamed here too, because a path that finds nothing is skipped
// silently.
constexpr std::array<const char*, 6> kBodyParts = {"Model/Hips/Body/Mesh",      "Model/Hips/Body/Head/Mesh",
                                                   "Model/Hips/Body/ArmL/Mesh", "Model/Hips/Body/ArmR/Mesh",
                                                   "Model/Hips/LegL/Mesh",      "Model/Hips/LegR/Mesh"};
constexpr const char* kAccessoryPath = "Model/Hips/Body/Head/Accessory";

GameObject* Node(const char* name, Transform& parent, Vec3 position) {
  GameObject* o = GameObject::Create(name, &parent);
  o->transform().SetLocalPosition(position);
  return o;
}

GameObject* Part(const char* name, Transform& parent, std::shared_ptr<const Mesh> mesh,
                 std::shared_ptr<Material> material, Vec3 position, Vec3 scale = vec3::one,
                 Quat rotation = kIdentityRotation) {
  GameObject* o = Node(name, parent, position);
  o->transform().SetLocalScale(scale);
  o->transform().SetLocalRotation(rotation);
  o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

struct EyeMaterials {
  std::shared_ptr<Material> white, pupil, glint;
};

// Made on the first call and shared by the eyes of every bean, so a change to one of these
// materials shows on all characters.
const EyeMaterials& Eyes() {
  static const EyeMaterials m = [] {
    EyeMaterials e{Material::Make(ColorHex(0xFAFBFF)), Material::Make(ColorHex(0x1E2240)),
                   Material::Make(ColorHex(0xFFFFFF))};
    e.white->emission = Vec3(0.22f);  // eyes stay readable in shadow
    e.glint->unlit = true;
    return e;
  }();
  return m;
}

// `side` is -1 or 1 and mirrors the eye's place: EyeL sits at x = -0.155, EyeR at 0.155. The
// pieces inside are not mirrored, so both glints lie on the same side of their pupil. Each piece
// reaches further forward than the one before (0.075, 0.09, then about 0.108), which keeps the
// pupil and glint from sinking into the white.
void BuildEye(const char* name, Transform& head, float side) {
  GameObject* eye = Node(name, head, {side * 0.155f, 0.13f, 0.36f});
  const auto sphere = MeshLibrary::Sphere();
  // The head's shadow already covers the eyes' shadow; skipping them saves a crowd's worth
  // of triangles in the shadow pass.
  Part("White", eye->transform(), sphere, Eyes().white, vec3::zero, {0.23f, 0.29f, 0.15f});
  Part("Pupil", eye->transform(), sphere, Eyes().pupil, {0, -0.015f, 0.05f}, {0.13f, 0.17f, 0.08f});
  Part("Glint", eye->transform(), sphere, Eyes().glint, {0.03f, 0.04f, 0.085f}, Vec3(0.045f));
  for (MeshRenderer* r : eye->GetComponentsInChildren<MeshRenderer>()) r->castShadows = false;
}

// The limb's node sits at the joint and the mesh hangs from it by `meshOffset`, so turning the
// node swings the limb around its joint. The tilt goes on the mesh, which leaves the node at the
// identity rotation the animation expects at rest.
void BuildLimb(const char* name, Transform& parent, Vec3 joint, float radius, float length, Vec3 meshOffset,
               float tiltDegrees, const std::shared_ptr<Material>& body) {
  GameObject* limb = Node(name, parent, joint);
  Part("Mesh", limb->transform(), MeshLibrary::Capsule(radius, length), body, meshOffset, vec3::one,
       Euler(0, 0, tiltDegrees));
}

// Offsets are relative to the slot, which lies 0.04 below the top of the head. The cap's crown
// therefore reaches from -0.31 to 0.11 and wraps the skull instead of floating over it. None adds
// nothing, which leaves an emptied slot bare.
void BuildAccessory(Transform& slot, BeanAccessory kind, const std::shared_ptr<Material>& m) {
  const auto sphere = MeshLibrary::Sphere();
  switch (kind) {
    case BeanAccessory::None:
      break;
    case BeanAccessory::Cap:
      Part("Crown", slot, sphere, m, {0, -0.1f, -0.02f}, {0.86f, 0.42f, 0.86f});
      Part("Brim", slot, MeshLibrary::RoundedBox({0.52f, 0.05f, 0.34f}, 0.025f), m, {0, -0.12f, 0.34f},
           vec3::one, Euler(-8, 0, 0));
      break;
    case BeanAccessory::TopHat:
      Part("Brim", slot, MeshLibrary::Cylinder(), m, {0, -0.04f, 0}, {0.7f, 0.05f, 0.7f});
      Part("Top", slot, MeshLibrary::Cylinder(), m, {0, 0.16f, 0}, {0.44f, 0.38f, 0.44f});
      break;
    case BeanAccessory::Antenna:
      Part("Stalk", slot, MeshLibrary::Cylinder(), m, {0, 0.1f, 0}, {0.04f, 0.3f, 0.04f});
      Part("Ball", slot, sphere, m, {0, 0.28f, 0}, Vec3(0.14f));
      break;
    case BeanAccessory::Horns:
      // The tilt has the opposite sign to the side, so both horns lean outwards.
      for (float side : {-1.f, 1.f})
        Part(side < 0 ? "HornL" : "HornR", slot, MeshLibrary::Cone(), m, {side * 0.22f, 0.0f, 0},
             {0.14f, 0.3f, 0.14f}, Euler(0, 0, side * -22));
      break;
    case BeanAccessory::Halo: {
      GameObject* ring = Part("Ring", slot, MeshLibrary::Torus(0.26f, 0.045f), m, {0, 0.16f, 0});
      ring->GetComponent<MeshRenderer>()->castShadows = false;
      break;
    }
    case BeanAccessory::Bow:
      for (float side : {-1.f, 1.f})
        Part(side < 0 ? "LoopL" : "LoopR", slot, MeshLibrary::Cone(), m, {side * 0.1f, -0.02f, 0.12f},
             {0.16f, 0.2f, 0.1f}, Euler(0, 0, side * 90));
      Part("Knot", slot, sphere, m, {0, -0.02f, 0.12f}, Vec3(0.09f));
      break;
  }
}

}  // namespace

// Expects a root without a "Model" child, since the paths used later lead to a single one.
void BuildBeanCharacter(GameObject& root) {
  const auto body = Material::Make(BeanSkin{}.color);
  GameObject* model = Node("Model", root.transform(), vec3::zero);
  GameObject* hips = Node("Hips", model->transform(), {0, 0.45f, 0});
  // The hip height and leg size put the soles on the ground: 0.45 - 0.2 - 0.5 / 2 = 0. Change one
  // of them and the others must follow.
  BuildLimb("LegL", hips->transform(), {-0.17f, 0, 0}, 0.14f, 0.5f, {0, -0.2f, 0}, 0, body);
  BuildLimb("LegR", hips->transform(), {0.17f, 0, 0}, 0.14f, 0.5f, {0, -0.2f, 0}, 0, body);
  GameObject* torso = Node("Body", hips->transform(), vec3::zero);
  Part("Mesh", torso->transform(), MeshLibrary::Capsule(kBodyRadius, 1.1f), body, {0, 0.5f, 0});
  // Shoulders sit on the body's side; the arms hang down and slightly out.
  BuildLimb("ArmL", torso->transform(), {-0.42f, 0.42f, 0}, 0.11f, 0.46f, {-0.05f, -0.17f, 0}, -14, body);
  BuildLimb("ArmR", torso->transform(), {0.42f, 0.42f, 0}, 0.11f, 0.46f, {0.05f, -0.17f, 0}, 14, body);
  GameObject* head = Node("Head", torso->transform(), {0, 0.62f, 0});
  // The head's sphere continues the body's top so the bean reads as one rounded shape.
  Part("Mesh", head->transform(), MeshLibrary::Sphere(), body, {0, 0.08f, 0}, Vec3(kBodyRadius * 2));
  BuildEye("EyeL", head->transform(), -1);
  BuildEye("EyeR", head->transform(), 1);
  // The head sphere tops out at 0.08 + 0.46 = 0.54, so the slot at 0.5 is just under the surface.
  Node("Accessory", head->transform(), {0, 0.5f, 0});
  // Sits on "Model" rather than the root, because the controller's bone paths start at "Hips".
  model->AddComponent<Animator>(BeanAnimatorController());
}

void SetBeanBodyMaterial(GameObject& character, std::shared_ptr<Material> material) {
  for (const char* path : kBodyParts)
    if (Transform* t = character.transform().Find(path))
      if (auto* r = t->gameObject().GetComponent<MeshRenderer>()) r->material = material;
}

// Makes a new body material on each call, so a pointer kept from an earlier call no longer changes
// what the character wears.
std::shared_ptr<Material> ApplyBeanSkin(GameObject& character, const BeanSkin& skin) {
  auto body = Material::Make(skin.color, skin.pattern, skin.patternColor, skin.patternScale);
  SetBeanBodyMaterial(character, body);
  if (Transform* slot = character.transform().Find(kAccessoryPath)) {
    // Walks a copy of the child list, so the loop stays valid even if destroying a child alters
    // the slot's own list.
    for (Transform* child : std::vector<Transform*>(slot->children()))
      GameObject::Destroy(&child->gameObject());
    BuildAccessory(*slot, skin.accessory, Material::Make(skin.accessoryColor));
  }
  return body;
}

WR_REGISTER_TEMPLATE("BeanCharacter", BuildBeanCharacter);

}  // namespace wr

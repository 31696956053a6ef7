/*
 * Builds the 3D scene seen behind the home menu and connects it to the menu's view manager. Build
 * sets up light, camera and pedestal, instantiates the bean and makes one hidden model for each
 * catalogue entry after the first. Control then passes to CharacterDemoView, which holds the bean,
 * the pet view and Dress as the callback that turns a skin entry into the bean's look. The rotate
 * view, if the menu has one, gets the same bean and pet holder, so dragging and dressing act on
 * the same objects.
 */
#include "content/ui/HomePreview.h"

#include <string>

#include "content/templates/BeanCharacter.h"
#include "data/Catalogues.h"
#include "frontend/CharacterDemoView.h"
#include "frontend/FieldRotateView.h"
#include "frontend/PetView.h"
#include "frontend/ViewManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

namespace wr::HomePreview {
namespace {

// A null parent makes a top-level object, for which the local position is the world position, as
// with the pedestal and ground. The mesh and material pointers are taken by value and moved into
// the renderer.
GameObject* Shape(const std::string& name, Transform* parent, std::shared_ptr<const Mesh> mesh,
                  std::shared_ptr<Material> material, Vec3 pos, Vec3 scale) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(pos);
  o->transform().SetLocalScale(scale);
  o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

Pattern PreviewPatternOf(SkinPattern p) {
  switch (p) {
    case SkinPattern::Stripes:
      return Pattern::Stripes;
    case SkinPattern::Dots:
      return Pattern::Dots;
    case SkinPattern::Checks:
      return Pattern::Checks;
    // None is listed and there is no default, so compilers that check enum switches can point out
    // a newly added pattern. A value outside the list ends up as no pattern.
    case SkinPattern::None:
      break;
  }
  return Pattern::None;
}

// The second colour serves twice, for the pattern and for the head piece, so a plain skin still
// needs it when it has an accessory.
void Dress(GameObject& body, const SkinMaterial& skin) {
  BeanSkin look;
  look.color = ColorHex(skin.mainColor);
  look.pattern = PreviewPatternOf(skin.pattern);
  look.patternColor = ColorHex(skin.secondColor);
  look.patternScale = 3.5f;
  look.accessory = HeadPieceOf(skin.accessory);
  look.accessoryColor = ColorHex(skin.secondColor);
  ApplyBeanSkin(body, look);
}

// A small round creature in the pet's colour, with eyes and ears.
GameObject* PetModel(Transform* parent, const PetInfo& pet, int index) {
  GameObject* root = GameObject::Create("Pet" + std::to_string(index), parent);
  // Body and ears share this one material, so recolouring it changes all three; the eyes have
  // their own.
  auto fur = Material::Make(ColorHex(pet.sprite_Pet_Avatar.color));
  auto eye = Material::Make(ColorHex(0x2B2140));
  Shape("Body", &root->transform(), MeshLibrary::Sphere(), fur, {0, 0.38f, 0}, {0.7f, 0.62f, 0.7f});
  Shape("EarL", &root->transform(), MeshLibrary::Cone(), fur, {-0.18f, 0.76f, 0}, {0.18f, 0.26f, 0.18f});
  Shape("EarR", &root->transform(), MeshLibrary::Cone(), fur, {0.18f, 0.76f, 0}, {0.18f, 0.26f, 0.18f});
  // The eyes sit on the +z side, which is where the camera stands.
  Shape("EyeL", &root->transform(), MeshLibrary::Sphere(), eye, {-0.12f, 0.46f, 0.3f}, Vec3(0.1f));
  Shape("EyeR", &root->transform(), MeshLibrary::Sphere(), eye, {0.12f, 0.46f, 0.3f}, Vec3(0.1f));
  // Models start hidden, so creating the whole catalogue does not show all the pets at once.
  root->SetActive(false);
  return root;
}
}  // namespace

GameObject* Build(ViewManager& view) {
  // The render world is shared, so a default environment replaces whatever was set before.
  RenderWorld::Get().environment = Environment{};
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({45, 160, 0});  // from over the camera's shoulder
  sun->AddComponent<DirectionalLight>();

  // The rig places the camera; the pivot under it is what the ranking turns.
  GameObject* rig = GameObject::Create("CameraRig");
  rig->transform().SetPosition({0, 1.55f, 6.2f});
  rig->transform().SetRotation(Euler(0, 180, 0));
  // The pivot adds no offset or turn of its own, so resetting it to identity restores the normal
  // view. It sits at the camera's position: turning it swings the view round instead of circling
  // the pedestal.
  GameObject* pivot = GameObject::Create("CameraPivot", &rig->transform());
  GameObject* cam = GameObject::Create("Main Camera", &pivot->transform());
  cam->SetTag(Camera::kMainTag);
  // From a height of 1.55 and a distance of 6.2, a 5.5 degree tilt lowers the line of sight by
  // about 0.6, so it passes the pedestal's centre at about 0.95.
  cam->transform().SetLocalRotation(Euler(5.5f, 0, 0));
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 42;
  camera->skyTop = ColorHex(0x6FA8FF);
  camera->skyHorizon = ColorHex(0xCFE6FF);
  camera->skyBottom = ColorHex(0xB9A8FF);

  auto stone = Material::Make(ColorHex(0xFFFFFF), Pattern::Stripes, ColorHex(0xFFE2F0), 2);
  Shape("Pedestal", nullptr, MeshLibrary::Cylinder(), stone, {0, -0.2f, 0}, {3.2f, 0.4f, 3.2f});
  Shape("PedestalRim", nullptr, MeshLibrary::Torus(0.5f, 0.05f), Material::Make(ColorHex(0xFF7EB6)),
        {0, 0, 0}, {3.2f, 1, 3.2f});
  Shape("Ground", nullptr, MeshLibrary::Plane(), Material::Make(ColorHex(0xBFE9FF)), {0, -0.4f, 0},
        {60, 1, 60});

  GameObject* bean = Instantiate("BeanCharacter");
  bean->SetName("ViewCharacter");
  auto* demo = bean->AddComponent<CharacterDemoView>();
  demo->body = bean;
  demo->dress = Dress;
  GameObject* pets = GameObject::Create("PetView");
  pets->transform().SetLocalPosition({1.15f, 0, 0.5f});
  auto* petView = pets->AddComponent<PetView>();
  const auto& catalogue = PetCatalogue::Get();
  // Entry 0 gets no model, so pets[0] belongs to catalogue entry 1 and the list index is one less
  // than the catalogue index. A catalogue with one entry or none leaves the list empty.
  for (std::size_t k = 1; k < catalogue.size(); ++k)
    petView->pets.emplace_back(PetModel(&pets->transform(), catalogue[k], static_cast<int>(k)));
  demo->petView = petView;
  // Closing the pet shop only lets the worn pet settle: it stays on the pedestal beside the
  // bean, so a pet just equipped is there on the home screen at once.
  demo->petShownY = 0;
  demo->petHiddenY = -0.02f;
  view.characterDemoView = demo;
  view.petView = petView;
  // The lookup works because the home layout puts the rotate view on the same object as the view
  // manager. It turns the holder of the pets, so it needs no update when another pet is shown.
  if (auto* turn = view.GetComponent<FieldRotateView>()) {
    turn->characterView = bean;
    turn->petView = pets;
  }
  return pivot;
}

}  // namespace wr::HomePreview

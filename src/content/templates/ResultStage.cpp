// The result stage ("ResultStage"): a podium out of sight of the course with the winner's
// figure, its crown and name, confetti for a win and the stage's own camera. Hidden until the
// round ends; the match's result controller sits on its root.
#include "content/templates/BeanCharacter.h"
#include "content/templates/BeanSkinView.h"
#include "content/ui/UiStyle.h"
#include "match/WinLandController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWorldAnchor.h"

namespace wr {
namespace {

// The podium, its rim, the figure and the ticket burst are all placed from this height, so they
// move together when it changes.
constexpr float kPodiumTop = 1.2f;

// Positions and scales are local to `parent`, so a piece follows the stage or the crown it is
// built on. The returned object belongs to the scene hierarchy; callers may ignore it.
GameObject* StagePiece(Transform& parent, const char* name, std::shared_ptr<const Mesh> mesh, Vec4 color,
                       Vec3 at, Vec3 scale = Vec3(1)) {
  GameObject* o = GameObject::Create(name, &parent);
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalScale(scale);
  o->AddComponent<MeshRenderer>(std::move(mesh), Material::Make(color));
  return o;
}

// Heights are measured from the floor's top at y = 0: the floor is 1 thick and centred at -0.5.
// The podium is centred at half its height, so it spans 0 to 1.2, and the two side steps are
// centred at 0.35, so they reach 0.7.
void BuildPodium(Transform& stage) {
  StagePiece(stage, "Floor", MeshLibrary::RoundedBox({14, 1, 10}, 0.3f), ColorHex(0xB9A8FF), {0, -0.5f, 0});
  StagePiece(stage, "Podium", MeshLibrary::Cylinder(), ColorHex(0xFFD23F), {0, kPodiumTop / 2, 0},
             {3.2f, kPodiumTop, 3.2f});
  StagePiece(stage, "Rim", MeshLibrary::Torus(1.62f, 0.12f), ColorHex(0xFF8A3D), {0, kPodiumTop, 0});
  for (float x : {-3.2f, 3.2f})
    StagePiece(stage, "Step", MeshLibrary::Cylinder(), ColorHex(0xFFF1C1), {x, 0.35f, -0.6f},
               {2.2f, 0.7f, 2.2f});
}

// The figure wears the winner's skin; its crown comes off when the player's own figure loses.
GameObject* BuildFigure(Transform& stage, WinLandController& win) {
  GameObject* figure = GameObject::Create("WinnerFigure", &stage);
  figure->transform().SetLocalPosition({0, kPodiumTop, 0});
  BuildBeanCharacter(*figure);
  // BuildBeanCharacter has to run first: it makes the "Model" child, and the lookup is
  // dereferenced straight away. The animator is read from that child, not from the figure.
  GameObject* model = &figure->transform().Find("Model")->gameObject();
  win.playerView.figure = figure;
  win.playerView.animator = model->GetComponent<Animator>();
  GameObject* crown = GameObject::Create("Crown", &figure->transform());
  crown->transform().SetLocalPosition({0, 1.78f, 0});
  StagePiece(crown->transform(), "Band", MeshLibrary::Torus(0.24f, 0.07f), ColorHex(0xFFD23F), {0, 0, 0});
  for (int i = 0; i < 5; ++i) {
    // Five points at 72 degree steps close the circle. Turning about Y leaves the height alone, so
    // they all sit at 0.12 above the band and 0.22 out from its middle; i = 1 is simply the first
    // one turned by 72 degrees.
    Quat around = Euler(0, 72.f * static_cast<float>(i), 0);
    StagePiece(crown->transform(), "Point", MeshLibrary::Cone(), ColorHex(0xFFD23F),
               around * Vec3(0, 0.12f, 0.22f), {0.12f, 0.22f, 0.12f});
  }
  win.playerView.crown = crown;
  auto* skin = figure->AddComponent<BeanSkinView>();
  // The callback is stored in the controller and may be called later, so it holds a Ref that it
  // tests, and does nothing once the view is gone.
  Ref<BeanSkinView> ref = skin;
  win.playerView.showSkin = [ref](int skinId) {
    if (ref) ref->ShowSkin(skinId);
  };
  return figure;
}

// Falls from 6.5 above the stage floor, well over the figure's head. The low gravity scale and the
// drag keep the pieces drifting, and an end size factor of 1 stops them shrinking. It is left
// inactive, so nothing is emitted until the object is switched on.
ParticleSystem* Confetti(Transform& stage) {
  GameObject* o = GameObject::Create("Confetti", &stage);
  o->transform().SetLocalPosition({0, 6.5f, 0});
  auto* fx = o->AddComponent<ParticleSystem>();
  fx->rate = 140;
  fx->radius = 3;
  fx->direction = {0, -1, 0};
  fx->spreadDegrees = 40;
  fx->speed = {0.5f, 2};
  fx->lifetime = {2.5f, 3.5f};
  fx->size = {0.12f, 0.2f};
  fx->endSizeFactor = 1;
  fx->palette = {ColorHex(0xFF5C8A), ColorHex(0xFFD23F), ColorHex(0x4CC9F0), ColorHex(0x7BE07B),
                 ColorHex(0xB388FF)};
  fx->endColor = {1, 1, 1, 1};
  fx->gravityScale = 0.25f;
  fx->drag = 0.6f;
  fx->spinSpeed = 8;
  fx->shape = ParticleShape::Square;
  o->SetActive(false);
  return fx;
}

ParticleSystem* TicketBurst(Transform& stage) {
  GameObject* o = GameObject::Create("Ticket", &stage);
  // 1.2 above the podium's top, so at 2.4, and 0.6 towards the camera, so the burst starts in
  // front of the figure.
  o->transform().SetLocalPosition({0, kPodiumTop + 1.2f, 0.6f});
  auto* fx = o->AddComponent<ParticleSystem>();
  fx->rate = 40;
  fx->speed = {2, 4};
  fx->size = {0.15f, 0.3f};
  fx->startColor = ColorHex(0x7FE3FF);
  fx->gravityScale = 0.5f;
  o->SetActive(false);
  return fx;
}

// The winner's name floats over the figure, on a canvas of the stage's own.
Text* NameOverFigure(Transform& stage, GameObject& figure) {
  auto* canvas = GameObject::Create("ResultCanvas", &stage)->AddComponent<Canvas>();
  canvas->sortingOrder = -1;  // under the match's banners
  RectTransform* r = RectTransform::Create("WinnerName", &canvas->transform());
  r->SetSizeDelta({900, 110});
  auto* anchor = r->gameObject().AddComponent<UiWorldAnchor>();
  anchor->target = &figure;
  // The figure stands at 1.2, so -0.6 puts the name at 0.6, halfway up the podium, and 1.7 clears
  // the podium's radius of 1.6.
  anchor->offset = {0, -0.6f, 1.7f};  // on the podium's front
  auto* name = r->gameObject().AddComponent<Text>();
  name->fontSize = 76;
  name->outlineWidth = 8;
  name->outlineColor = UiStyle::kInk;
  // Names vary in length; a long one is made smaller to stay within the 900 wide box.
  name->shrinkToFit = true;
  return name;
}

void BuildResultStage(GameObject& root) {
  root.SetName("ResultStage");
  // The controller comes first because the helpers and the lines below fill in its fields:
  // BuildFigure writes the figure, animator, crown and skin callback, and the rest is set here.
  auto* win = root.AddComponent<WinLandController>();
  Transform& stage = root.transform();
  BuildPodium(stage);
  GameObject* figure = BuildFigure(stage, *win);
  win->fxConfetti = &Confetti(stage)->gameObject();
  win->fxTicket = &TicketBurst(stage)->gameObject();
  win->playerView.namePlayer = NameOverFigure(stage, *figure);
  GameObject* camera = GameObject::Create("ResultCamera", &stage);
  // The eye is on the +Z side, facing the front of the podium. It looks down by 0.9 over 7.5,
  // about 7 degrees, at a point 1.0 above the podium's top.
  const Vec3 eye{0, 3.1f, 7.5f}, focus{0, 2.2f, 0};
  camera->transform().SetLocalPosition(eye);
  camera->transform().SetLocalRotation(LookRotation(glm::normalize(focus - eye)));
  camera->AddComponent<Camera>()->fieldOfView = 45;
  // Inactive from the start, so that building the stage does not take the view away from the
  // course.
  camera->SetActive(false);
  win->cameraResuft = camera;
}

}  // namespace

WR_REGISTER_TEMPLATE("ResultStage", BuildResultStage);

}  // namespace wr

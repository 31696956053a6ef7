// The elimination show between PvP rounds ("EliminatedShow"): four sets of floating podiums
// (one per participant of rounds 1 to 4) in rows that rise away from the show's own camera, a
// counter of those still in, and fireworks around the rows. Hidden until a survived round ends;
// the show's manager sits on its root.
#include <algorithm>
#include <array>

#include "content/templates/BeanCharacter.h"
#include "content/templates/BeanSkinView.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "match/EliminatedManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWorldAnchor.h"

namespace wr {
namespace eliminated_show {

// The podiums of rounds 1 to 4 and how many stand in a row: the smaller sets stand in
// shorter rows and are scaled up to fill the same shot.
struct SetShape {
  int podiums;
  int columns;
  int rows() const { return (podiums + columns - 1) / columns; }
};
constexpr std::array<SetShape, 4> kSets{{{50, 10}, {40, 8}, {30, 8}, {20, 5}}};
constexpr int kMostColumns = 10;
constexpr int kMostRows = 5;
constexpr float kColumnSpacing = 2.3f;
constexpr float kRowDepth = 2.2f;  // each row stands nearer the camera...
constexpr float kRowRise = 1.1f;   // ...and lower than the one before, so every figure shows
constexpr float kPodiumRadius = 0.8f;
constexpr float kPodiumHeight = 0.45f;
constexpr float kFigureScale = 0.85f;

struct Looks {
  std::shared_ptr<Material> waiting = Material::Make(ColorHex(0xF1ECFF));
  std::shared_ptr<Material> qualified = Material::Make(ColorHex(0x6EE07A));
  std::shared_ptr<Material> eliminated = Material::Make(ColorHex(0xFF4D5E));
  Looks() {
    qualified->emission = Vec3(0.18f, 0.3f, 0.12f);
    eliminated->emission = Vec3(0.3f, 0.05f, 0.05f);
  }
};

// The middle of the tallest set; every set is centred on it, so one shot frames them all.
Vec3 BlockCentre() {
  const float middle = (kMostRows - 1) / 2.f;
  return {0, middle * kRowRise, -middle * kRowDepth};
}

float SetScale(const SetShape& set) {
  return std::min(static_cast<float>(kMostColumns) / static_cast<float>(set.columns),
                  static_cast<float>(kMostRows) / static_cast<float>(set.rows()));
}

// Podiums read like a page from the show's camera: the first row at the back, each row left
// to right as the camera sees it (it looks down -Z, so its right is world -X); a short last
// row stands in the middle. Relative to the set's centre, before its scale.
Vec3 PodiumPlace(int index, const SetShape& set) {
  const int row = index / set.columns, column = index % set.columns;
  const int inRow = std::min(set.columns, set.podiums - row * set.columns);
  const float fromMiddle = static_cast<float>(row) - (static_cast<float>(set.rows()) - 1) / 2.f;
  const float x = ((static_cast<float>(inRow) - 1) / 2.f - static_cast<float>(column)) * kColumnSpacing;
  return Vec3(x, -fromMiddle * kRowRise, fromMiddle * kRowDepth);
}

void AddFigure(EliminatedFlatform& podium) {
  GameObject* figure = GameObject::Create("Figure", &podium.transform());
  figure->transform().SetLocalScale(Vec3(kFigureScale));
  BuildBeanCharacter(*figure);
  podium.mesh_character =
      figure->transform().Find("Model/Hips/Body/Mesh")->gameObject().GetComponent<MeshRenderer>();
  podium.playerAnimator = figure->transform().Find("Model")->gameObject().GetComponent<Animator>();
  Ref<BeanSkinView> skin = figure->AddComponent<BeanSkinView>();
  podium.showSkin = [skin](int skinId) {
    if (skin) skin->ShowSkin(skinId);
  };
}

Text* NameUnder(RectTransform& canvas, GameObject& podium, float scale) {
  RectTransform* r = RectTransform::Create("Name", &canvas);
  r->SetSizeDelta({140, 40});
  auto* anchor = r->gameObject().AddComponent<UiWorldAnchor>();
  anchor->target = &podium;
  anchor->offset = Vec3(0, -kPodiumHeight, kPodiumRadius) * scale;  // on the podium's front rim
  Text* name = UiFactory::Label(r, "", 26);
  name->outlineWidth = 4;
  name->shrinkToFit = true;
  name->minFontSize = 12;
  return name;
}

EliminatedFlatform* Podium(Transform& set, RectTransform& canvas, const Looks& looks, Vec3 at, float scale) {
  GameObject* o = GameObject::Create("Podium", &set);
  o->transform().SetLocalPosition(at);
  auto* podium = o->AddComponent<EliminatedFlatform>();
  GameObject* base = GameObject::Create("Flatform", &o->transform());
  base->transform().SetLocalPosition({0, -kPodiumHeight / 2, 0});
  base->transform().SetLocalScale({kPodiumRadius * 2, kPodiumHeight, kPodiumRadius * 2});
  podium->mesh_flatform = base->AddComponent<MeshRenderer>(MeshLibrary::Cylinder(), looks.waiting);
  podium->mat_quliated = looks.qualified;
  podium->mat_emilinated = looks.eliminated;
  AddFigure(*podium);
  podium->namePlayer = NameUnder(canvas, *o, scale);
  return podium;
}

void BuildPodiumSets(EliminatedManager& show, Transform& root, RectTransform& canvas) {
  const Looks looks;
  for (int round = 0; round < static_cast<int>(kSets.size()); ++round) {
    const SetShape& shape = kSets[static_cast<std::size_t>(round)];
    GameObject* set = GameObject::Create("Round_" + std::to_string(round + 1), &root);
    set->transform().SetLocalPosition(BlockCentre());
    const float scale = SetScale(shape);
    set->transform().SetLocalScale(Vec3(scale));
    for (int i = 0; i < shape.podiums; ++i)
      show.PodiumSet(round).emplace_back(
          Podium(set->transform(), canvas, looks, PodiumPlace(i, shape), scale));
  }
}

ParticleSystem* Firework(Transform& root, Vec3 at, std::vector<Vec4> colors) {
  GameObject* o = GameObject::Create("Firework", &root);
  o->transform().SetLocalPosition(at);
  auto* fx = o->AddComponent<ParticleSystem>();
  fx->playOnStart = false;
  fx->maxParticles = EliminatedManager::kSparksPerBurst * 2;
  fx->speed = {8, 13};
  fx->lifetime = {1.2f, 1.9f};
  fx->size = {0.4f, 0.7f};
  fx->endSizeFactor = 0.4f;
  fx->palette = std::move(colors);
  fx->endColor = {1, 0.9f, 0.5f, 0};  // sparks cool to gold as they fade
  fx->gravityScale = 0.3f;
  fx->drag = 1.8f;
  return fx;
}

// Behind the rows and above them, where the shot has open sky, clear of the counter.
void BuildFireworks(EliminatedManager& show, Transform& root) {
  const Vec3 c = BlockCentre();
  const Vec4 pink = ColorHex(0xFF5C8A), gold = ColorHex(0xFFD23F), sky = ColorHex(0x4CC9F0),
             lime = ColorHex(0x9BF06B), violet = ColorHex(0xC58CFF);
  show.fireworks = {Firework(root, c + Vec3(-14, 1, -3), {pink, gold}),
                    Firework(root, c + Vec3(14, 1, -3), {sky, lime}),
                    Firework(root, c + Vec3(-8, 4.5f, -12), {violet, gold}),
                    Firework(root, c + Vec3(8, 4.5f, -12), {pink, sky}),
                    Firework(root, c + Vec3(-17, 5, -10), {gold, lime}),
                    Firework(root, c + Vec3(17, 5, -10), {violet, pink})};
}

// Top middle: how many are still in, counted down as the fallen sink.
Text* Counter(RectTransform& canvas) {
  RectTransform* pill = UiFactory::Rect("Counter", &canvas, {0, 440}, {360, 140});
  Image* back = UiFactory::Shape(pill, "Back", {0, 0}, {360, 140}, ShapeKind::RoundedRect,
                                 Vec4{0.12f, 0.08f, 0.22f, 0.85f});
  back->cornerRadius = 70;
  UiFactory::IconImage(pill, UiStyle::Icon::kUser, {-110, 0}, 80, UiStyle::kPink);
  return UiFactory::Label(UiFactory::Rect("Value", pill, {50, 0}, {220, 130}), "", 96);
}

// Under the counter once the qualifiers are marked.
GameObject* QualifiedTitle(RectTransform& canvas) {
  Text* title = UiFactory::TitleRibbon(&canvas, "QUALIFIED!", {0, 290}, {620, 120}, UiStyle::kGreen);
  title->color = UiStyle::kGold;
  GameObject* ribbon = &title->transform().parent()->gameObject();
  ribbon->SetActive(false);
  return ribbon;
}

void BuildCamera(EliminatedManager& show, Transform& root) {
  GameObject* camera = GameObject::Create("ShowCamera", &root);
  const Vec3 focus = BlockCentre() + Vec3(0, 0.8f, 0);
  const Vec3 eye = focus + Vec3(0, 9.2f, 23.5f);
  camera->transform().SetLocalPosition(eye);
  camera->transform().SetLocalRotation(LookRotation(glm::normalize(focus - eye)));
  camera->AddComponent<Camera>()->fieldOfView = 40;
  camera->SetActive(false);
  show.showCamera = camera;
}

void BuildEliminatedShow(GameObject& root) {
  root.SetName(EliminatedManager::kObjectName);
  auto* show = root.AddComponent<EliminatedManager>();
  RectTransform* canvas = RectTransform::Create("ShowCanvas", &root.transform());
  auto* layer = canvas->gameObject().AddComponent<Canvas>();
  layer->sortingOrder = -1;  // under the match's banners
  layer->expandToFitReference = true;
  BuildPodiumSets(*show, root.transform(), *canvas);
  BuildFireworks(*show, root.transform());
  show->countPlayer = Counter(*canvas);
  show->qualifiedTitle = QualifiedTitle(*canvas);
  BuildCamera(*show, root.transform());
  root.SetActive(false);
}

}  // namespace eliminated_show

WR_REGISTER_TEMPLATE("EliminatedShow", eliminated_show::BuildEliminatedShow);

}  // namespace wr

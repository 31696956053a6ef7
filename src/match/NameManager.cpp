#include "match/NameManager.h"

#include "match/GameManager.h"
#include "match/LineScoreContent.h"
#include "match/NameTagLayout.h"
#include "match/Player.h"
#include "match/TeamScoreUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Overlay2D.h"
#include "platform/ui/RectTransform.h"

namespace wr {
namespace {
// Labels shrink long names to fit, so most are narrower than their box.
constexpr float kNameTagTextShare = 0.7f;

GameObject* LabelOf(const NameManager& tag) {
  if (tag.label) return tag.label.get();
  return tag.textName ? &tag.textName->gameObject() : nullptr;
}
}  // namespace

void NameManager::Init(const std::string& name) {
  if (textName) textName->text = name;
}

void NameManager::SetMainPlayer() {
  isMainPlayer = true;
  color = kHighlightColor;
  if (arrow) arrow->SetActive(true);
  if (ring) ring->SetActive(true);
}

void NameManager::SetOtherPlayer() {
  isMainPlayer = false;
  if (arrow) arrow->SetActive(false);
  if (ring) ring->SetActive(false);
}

// The label lives on the canvas, not under the character, so it follows the tag's life here.
void NameManager::LateUpdate(float) {
  GameObject* shownLabel = LabelOf(*this);
  if (!textName || !shownLabel) return;
  bool shown = !(GameManager::Instance && GameManager::Instance->isEndGame);
  shownLabel->SetActive(shown);
  textName->color = color;
  ShowTeamMark();
  // Where nobody sees the tags (headless), their stacking and spreading would be work for nothing.
  if (!shown || !Overlay2D::Get().isDrawn()) return;
  if (isMainPlayer) DrawOverOtherTags();
  ArrangeRoundTags();
}

void NameManager::DrawOverOtherTags() {
  Transform* parent = label ? label->transform().parent() : nullptr;
  if (!parent) return;
  // Tags are put at the bottom of the canvas (under the controls); this one goes on top of them.
  int lastTag = -1, mine = -1;
  const auto& siblings = parent->children();
  for (int i = 0; i < static_cast<int>(siblings.size()); ++i) {
    if (siblings[static_cast<std::size_t>(i)] == &label->transform()) mine = i;
    if (siblings[static_cast<std::size_t>(i)]->gameObject().name() == label->name()) lastTag = i;
  }
  if (mine >= 0 && mine != lastTag) label->transform().SetSiblingIndex(lastTag);
}

void NameManager::ArrangeRoundTags() {
  static long long arrangedFrame = -1;
  GameManager* round = GameManager::Instance;
  Camera* camera = Camera::main();
  if (!round || !camera || arrangedFrame == Time::frameCount()) return;
  arrangedFrame = Time::frameCount();
  std::vector<NameManager*> tags;
  std::vector<nametaglayout::TagOnScreen> spots;
  Vec2 size{0, 0};
  for (const Ref<Player>& p : round->playerList) {
    NameManager* tag = p ? p->nameManager.get() : nullptr;
    if (!tag || !tag->isActiveAndEnabled() || !tag->textName) continue;
    Vec3 at = camera->WorldToScreenPoint(tag->transform().position());
    if (at.z <= 0) continue;
    Rect2D box = tag->textName->rect().ScreenRect();
    size = glm::max(size, Vec2{box.w * kNameTagTextShare, box.h});
    tags.push_back(tag);
    spots.push_back({{at.x, at.y}, at.z, tag->isMainPlayer});
  }
  std::vector<nametaglayout::TagPlacement> placed = nametaglayout::Arrange(spots, size);
  for (std::size_t i = 0; i < tags.size(); ++i) tags[i]->Lift(placed[i].lift, placed[i].shown);
}

void NameManager::Lift(float pixels, bool shown) {
  if (!label || !textName) return;
  RectTransform& text = textName->rect();
  Rect2D box = text.ScreenRect();
  float pixelsPerUnit = text.sizeDelta().y > 0 ? box.h / text.sizeDelta().y : 1.f;
  text.SetAnchoredPosition({0, pixels / std::max(pixelsPerUnit, 1e-3f)});
  textName->gameObject().SetActive(shown);
}

// Shape as well as colour, for players who cannot tell the team colours apart.
void NameManager::ShowTeamMark() {
  GameManager* gm = GameManager::Instance;
  if (!owner_) owner_ = GetComponentInParent<Player>();  // once: a tag stays on its character
  const Player* owner = owner_.get();
  if (!teamMark || !gm || !owner) return;
  const bool shown = gm->mapMechanism.isTeamGame && textName->gameObject().activeSelf();
  teamMark->gameObject().SetActive(shown);
  if (!shown) return;
  const int team = owner->idTeam == 0 ? 0 : 1;
  teamMark->icon = TeamScoreUI::kTeamMarks[static_cast<std::size_t>(team)];
  teamMark->color = team == 0 ? gm->team_0_Color : gm->team_1_Color;
}

void NameManager::OnDisable() {
  if (GameObject* shownLabel = LabelOf(*this)) shownLabel->SetActive(false);
}

void NameManager::OnDestroy() {
  if (GameObject* shownLabel = LabelOf(*this)) GameObject::Destroy(shownLabel);
}

}  // namespace wr

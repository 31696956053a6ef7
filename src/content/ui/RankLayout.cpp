/*
 * Builds the ranking panel on its own canvas layer, with a title, a close button and a scrolling
 * list whose lines are created up front. Build gives the RankManager its close button, the list
 * content and the lines in top-to-bottom order; Line makes one row with empty texts for the
 * manager to fill. The list's height follows from the line count and pitch, so the three have to
 * stay in step.
 */
#include "content/ui/RankLayout.h"

#include "content/ui/HomeWidgets.h"
#include "content/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollList.h"
#include "progression/LineRankContent.h"
#include "progression/RankManager.h"

namespace wr::RankLayout {
namespace {
using namespace UiStyle;
using namespace UiFactory;
using namespace HomeWidgets;

// Both the number of rows created and the factor in the content height; a longer ranking has no
// row to show the rest.
constexpr int kLines = 30;
constexpr Vec2 kPanel{680, 960};
constexpr Vec2 kLine{600, 96};
constexpr float kLinePitch = 110;
// The panel's parent sits so that the panel's open and parked places fall on and off screen.
constexpr float kHolderFromLeftEdge = 780;

// Creates row i, counted from 0, and fills the fields of its LineRankContent. The object's name
// counts from 1.
LineRankContent* Line(RectTransform* content, int i) {
  RectTransform* r = RectTransform::Create("Line" + std::to_string(i + 1), content);
  r->SetAnchor({0.5f, 1});
  r->SetSizeDelta(kLine);
  // Centres the row in its band of the pitch, measured down from the content's top: row 0 is at
  // -55 and row 29 at -3245, inside a content height of 3300.
  r->SetAnchoredPosition({0, -kLinePitch / 2 - kLinePitch * static_cast<float>(i)});
  auto* line = r->gameObject().AddComponent<LineRankContent>();
  auto* banner = r->gameObject().AddComponent<Image>();
  banner->shape = ShapeKind::RoundedRect;
  banner->cornerRadius = 30;
  banner->color = i % 2 ? Rgb255(236, 230, 252) : Rgb255(246, 242, 255);
  banner->outlineWidth = 4;
  banner->outlineColor = WithAlpha(kInk, 0.4f);
  banner->raycastTarget = false;
  line->banner = banner;
  line->rank = Caption(r, "", {-245, 0}, {100, 80}, 44, kInk);
  line->namePlayer = Caption(r, "", {-10, 0}, {340, 80}, 42, kInk, TextAlign::Left);
  line->score = Caption(r, "", {195, 0}, {110, 80}, 44, kInk, TextAlign::Right);
  IconImage(r, Icon::kTrophy, {270, 0}, 44, kOrange);
  for (Text* t : {line->rank.get(), line->namePlayer.get(), line->score.get()}) t->outlineWidth = 0;
  return line;
}
}  // namespace

RankManager* Build() {
  RectTransform* layer = Layer("RankCanvas", Order::kRank);
  RectTransform* holder = Pinned("RankHolder", layer, {0, 0.5f}, {kHolderFromLeftEdge, 0}, {10, 10});
  // Starts at the manager's own closed position, so its first slide begins from where the panel
  // really is.
  Image* panel = Panel("RankPanel", holder, {RankManager::kClosedX, -30}, kPanel);
  auto* rank = panel->gameObject().AddComponent<RankManager>();
  RectTransform* p = &panel->rect();
  RectTransform* head = Rect("Title", p, {0, kPanel.y / 2 - 10}, {520, 120});
  auto* ribbon = head->gameObject().AddComponent<Image>();
  ribbon->shape = ShapeKind::RoundedRect;
  ribbon->cornerRadius = 40;
  ribbon->color = Lighter(kPurple);
  ribbon->gradient = true;
  ribbon->gradientBottom = kPurple;
  ribbon->outlineWidth = kOutline;
  ribbon->outlineColor = kInk;
  ribbon->raycastTarget = false;
  Label(head, "RANKING", 62);
  rank->backBtn = RoundButton("Back", p, Icon::kClose, CloseCorner(kPanel), 110, kPink);

  RectTransform* view = Rect("List", p, {0, -40}, {kLine.x + 40, kPanel.y - 180});
  auto* hit = view->gameObject().AddComponent<Image>();
  hit->color = Vec4{0, 0, 0, 0};
  view->gameObject().AddComponent<Mask>();
  auto* scroll = view->gameObject().AddComponent<ScrollList>();
  RectTransform* content = RectTransform::Create("Content", view);
  // Stretched across the view's top edge, so a width delta of 0 means the full view width, and the
  // height extends downwards from there.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, kLinePitch * kLines});
  scroll->content = content;
  rank->contentList = content;
  for (int i = 0; i < kLines; ++i) rank->lineRankContents.emplace_back(Line(content, i));
  return rank;
}

}  // namespace wr::RankLayout

/*
 * Places rectangles inside their parents and maps them to the screen. Sizes are worked out on
 * demand by climbing to the root canvas, so a resized parent needs no notification. Sync
 * reconciles the stored anchored position with the transform's live one, and runs whenever a
 * position is read, set or turned into a matrix. Matrices chain up through the parents, and hit
 * tests go through the inverse of the result.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace wr {

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
  GameObject* o = GameObject::Create(std::move(name), parent);
  return o->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::isCanvasRoot() const {
  auto* c = GetComponent<Canvas>();
  return c && c->isRootCanvas();
}

Canvas* RectTransform::canvas() {
  Canvas* found = nullptr;
  // Keeps climbing after a match, so the topmost canvas wins over nested ones.
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

Vec2 RectTransform::size() {
  if (isCanvasRoot()) return GetComponent<Canvas>()->referenceSizeOnScreen();
  RectTransform* parent = parentRect();
  Vec2 parentSize = parent ? parent->size() : Vec2{0, 0};
  // Anchors 0 and 1 in a parent 800 wide with a size delta of -40 give 760; equal anchors leave
  // just the delta.
  return (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
}

Rect2D RectTransform::localRect() {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() {
  RectTransform* parent = parentRect();
  if (!parent || isCanvasRoot()) return {0, 0};
  Rect2D r = parent->localRect();
  Vec2 lo{r.x + anchorMin_.x * r.w, r.y + anchorMin_.y * r.h};
  Vec2 hi{r.x + anchorMax_.x * r.w, r.y + anchorMax_.y * r.h};
  // The pivot picks the point between the two anchors: with anchors at -400 and 400, a pivot of
  // 0.25 gives -200.
  return glm::mix(lo, hi, pivot_);
}

// Say the reference was 100 and the local x 150, so the anchored x is 50. A tween to 170 makes it
// 70, and if the reference is now 120 the transform goes to 190. The move is measured against the
// old reference because that was in force when the transform was last written.
void RectTransform::Sync() {
  Vec2 ref = AnchorReference();
  Vec3 local = transform().localPosition();
  Vec2 local2{local.x, local.y};
  // The first call has no earlier reference, so a position set beforehand is measured against the
  // current one.
  if (!synced_) syncedReference_ = ref;
  // Something moved the transform (a tween, game code): that move is the new anchored position.
  if (local2 != syncedLocal_) anchored_ = local2 - syncedReference_;
  Vec2 wanted = ref + anchored_;
  if (wanted != local2) transform().SetLocalPosition({wanted.x, wanted.y, local.z});
  syncedReference_ = ref;
  syncedLocal_ = wanted;
  synced_ = true;
}

Vec2 RectTransform::anchoredPosition() {
  Sync();
  return anchored_;
}

// The first Sync takes in outside moves under the old anchors; the second moves the transform so
// that the anchored position holds under the new ones. The other setters follow the same order.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Sync();
}

void RectTransform::SetPivot(Vec2 pivot) {
  Sync();
  pivot_ = pivot;
  Sync();
}

void RectTransform::SetSizeDelta(Vec2 size) {
  Sync();
  sizeDelta_ = size;
  Sync();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  Sync();
  anchored_ = p;
  Sync();
}

void RectTransform::Stretch(float inset) {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({-2 * inset, -2 * inset});
  SetAnchoredPosition({0, 0});
}

Mat4 RectTransform::LocalMatrix() {
  // Canvas space is the root's own local space, so the root's transform must not enter the chain.
  if (isCanvasRoot()) return Mat4(1.f);
  Sync();
  const Transform& t = transform();
  Vec3 p = t.localPosition();
  Mat4 m = glm::translate(Mat4(1.f), Vec3{p.x, p.y, 0});
  m *= glm::mat4_cast(t.localRotation());
  return glm::scale(m, t.localScale() * visualScale);
}

Mat4 RectTransform::CanvasMatrix() {
  RectTransform* parent = isCanvasRoot() ? nullptr : parentRect();
  Mat4 local = LocalMatrix();
  return parent ? parent->CanvasMatrix() * local : local;
}

Mat4 RectTransform::ScreenMatrix() {
  Canvas* c = canvas();
  Mat4 toScreen = c ? c->CanvasToScreen() : Mat4(1.f);
  return toScreen * CanvasMatrix();
}

Rect2D ScreenBounds(const Mat4& m, const Rect2D& r) {
  // The bounds start inside out so that the first corner sets both. All four corners are needed,
  // since a rotation or flip can make any of them the extreme.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
    Vec4 p = m * Vec4{c.x, c.y, 0, 1};
    lo = glm::min(lo, Vec2{p.x, p.y});
    hi = glm::max(hi, Vec2{p.x, p.y});
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect2D RectTransform::ScreenRect() { return ScreenBounds(ScreenMatrix(), localRect()); }

Vec2 RectTransform::ScreenCenter() {
  Rect2D r = ScreenRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

static Vec2 ToLocal(const Mat4& toScreen, Vec2 screen) {
  Vec4 p = glm::inverse(toScreen) * Vec4{screen.x, screen.y, 0, 1};
  return {p.x, p.y};
}

bool ContainsPoint(const Mat4& toScreen, const Rect2D& r, Vec2 screen) {
  // Testing in local space stays exact for rotated rects, where screen bounds would accept points
  // outside the corners.
  Vec2 p = ToLocal(toScreen, screen);
  return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) { return ToLocal(ScreenMatrix(), screen); }

bool RectTransform::ContainsScreenPoint(Vec2 screen) {
  return ContainsPoint(ScreenMatrix(), localRect(), screen);
}

}  // namespace wr

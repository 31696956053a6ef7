/*
 * Flattens the canvas trees into one draw list, used both to paint and to find what lies under a
 * pointer. Stage hooks run Route in the Input stage and Draw in the Overlay stage. Route collects
 * the list once, then sends scroll, mouse, hover and touches through Handler, which raycasts the
 * list and climbs the parents to a component that wants the event. Press stores a Pointer under
 * its id, Move updates it and Release removes it, so the calls for one id must come in that order.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiWorldAnchor.h"

namespace wr {
namespace {

// The mouse's key in pointers_, a map it shares with the finger ids.
constexpr int kMouse = -1;
// After the window has read its events (order 0) and before any Update.
constexpr int kRouteOrder = 100;

// Applied again before each event, so a component that was disabled or went away since the press
// is skipped.
IPointerHandler* AsHandler(Component* c) {
  return c && c->isActiveAndEnabled() ? dynamic_cast<IPointerHandler*>(c) : nullptr;
}

// The nearest live component at or above `obj` that handles the kind of event `wants` picks.
template <class Want>
Component* FindHandler(GameObject* obj, Want wants) {
  // Climbing lets a label or icon pass the event to the button that contains it.
  for (Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (IPointerHandler* h = AsHandler(c.get()); h && wants(*h)) return c.get();
  return nullptr;
}

Rect2D Intersect(const Rect2D& a, const Rect2D& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rects that do not overlap get size 0, not a negative one: x ranges 0..10 and 20..30 give x =
  // 20, w = 0.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool Inside(const Rect2D& r, Vec2 p) {
  return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.w && p.y <= r.y + r.h;
}

PointerEvent Event(int id, Vec2 p, Vec2 press, Vec2 delta) { return {id, p, press, delta}; }

}  // namespace

UiSystem::UiSystem() {
  inputHook_ = Engine::Get().AddStageHook(
      EngineStage::Input, [this](float dt) { Route(dt); }, kRouteOrder);
  drawHook_ = Engine::Get().AddStageHook(
      EngineStage::Overlay, [this](float dt) { Draw(dt); }, 0);
}

UiSystem::~UiSystem() {
  // The hooks capture this, so they must not outlive the object.
  Engine::Get().RemoveStageHook(inputHook_);
  Engine::Get().RemoveStageHook(drawHook_);
}

void UiSystem::AddCanvas(Canvas* c) { canvases_.push_back(c); }

void UiSystem::RemoveCanvas(Canvas* c) {
  std::erase_if(canvases_, [c](const Ref<Canvas>& r) { return !r || r.get() == c; });
}

void UiSystem::Collect(RectTransform& rt, const Mat4& parent, const Rect2D* clip, Canvas* layer,
                       std::vector<Entry>& out) {
  GameObject& obj = rt.gameObject();
  if (!obj.activeInHierarchy()) return;
  // Must run before the visible test and LocalMatrix: Place sets both visibility and position, and
  // a rect hidden by it could otherwise never reappear.
  if (auto* anchor = obj.GetComponent<UiWorldAnchor>(); anchor && anchor->enabled()) anchor->Place(parent);
  if (!rt.visible) return;
  if (auto* c = obj.GetComponent<Canvas>(); c && c != layer && c->isLayer())
    return;  // drawn as its own layer
  Mat4 m = parent * rt.LocalMatrix();
  // Added before the children, so children draw on top. The clip is still the one from above: a
  // mask does not clip graphics on its own object.
  for (Graphic* g : obj.GetComponents<Graphic>())
    if (g->enabled()) out.push_back({g, m, clip != nullptr, clip ? *clip : Rect2D{}});
  Rect2D own;
  if (auto* mask = obj.GetComponent<Mask>(); mask && mask->enabled()) {
    // own lives in this call's frame, which outlasts the recursion below; entries copy the rect
    // instead of keeping the pointer.
    own = ScreenBounds(m, rt.localRect());
    if (clip) own = Intersect(own, *clip);
    clip = &own;
  }
  // A child without a RectTransform ends the walk there, and its descendants are not visited.
  for (Transform* child : obj.transform().children())
    if (auto* crt = child->gameObject().GetComponent<RectTransform>()) Collect(*crt, m, clip, layer, out);
}

std::vector<UiSystem::Entry> UiSystem::CollectDrawList() {
  std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
  // Every drawing layer: root canvases and nested ones that sort on their own.
  std::vector<Canvas*> layers;
  for (auto& root : canvases_)
    if (root->isRootCanvas() && root->isActiveAndEnabled())
      for (Canvas* c : root->GetComponentsInChildren<Canvas>())
        if (c->isLayer() && c->enabled()) layers.push_back(c);
  // Stable, so layers with equal sortingOrder keep the order in which they were gathered.
  std::stable_sort(layers.begin(), layers.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<Entry> out;
  for (Canvas* layer : layers) {
    RectTransform& rt = layer->rect();
    RectTransform* parent = rt.isCanvasRoot() ? nullptr : rt.parentRect();
    Mat4 base = parent ? parent->ScreenMatrix() : layer->CanvasToScreen();
    // A nested layer starts from its parent's matrix but with no clip, so masks above it do not
    // cut it.
    Collect(rt, base, nullptr, layer, out);
  }
  return out;
}

Graphic* UiSystem::Raycast(Vec2 screen) { return RaycastIn(CollectDrawList(), screen); }

Graphic* UiSystem::RaycastIn(const std::vector<Entry>& list, Vec2 screen) {
  // Backwards, because the last entry drawn is on top.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    // Graphics that are not targets let the pointer through to what lies beneath.
    if (!it->graphic->raycastTarget) continue;
    if (it->clipped && !Inside(it->clip, screen)) continue;
    if (ContainsPoint(it->toScreen, it->graphic->rect().localRect(), screen)) return it->graphic;
  }
  return nullptr;
}

void UiSystem::Draw(float) {
  Overlay2D::Get().Clear();
  if (!Overlay2D::Get().isDrawn()) return;  // headless: nobody would see the picture
  for (const Entry& e : CollectDrawList()) {
    UiPainter painter(e.toScreen, e.clipped ? &e.clip : nullptr);
    e.graphic->Draw(painter);
  }
}

bool UiSystem::PointerActive() const {
  // A held pointer counts as activity even when it rests, so its release is not missed.
  return Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0) || Input::mouseScroll() != 0 ||
         Input::mousePosition() != lastMouse_ || !Input::touches().empty() || !pointers_.empty();
}

void UiSystem::Route(float) {
  // Without pointer activity nothing can be pressed, moved or hovered anew.
  if (!PointerActive()) return;
  lastMouse_ = Input::mousePosition();
  // One picture of the screen serves every pointer this frame.
  routeList_ = CollectDrawList();
  if (float s = Input::mouseScroll(); s != 0)
    if (auto* h =
            AsHandler(Handler(Input::mousePosition(), [](IPointerHandler& x) { return x.wantsScroll(); })))
      h->OnScroll(s);
  // Press, Move and Release run in this order, so a button that goes down and up within one frame
  // still clicks.
  if (Input::GetMouseButtonDown(0)) Press(kMouse, Input::mousePosition());
  if (pointers_.count(kMouse)) Move(kMouse, Input::mousePosition());
  if (Input::GetMouseButtonUp(0)) Release(kMouse, Input::mousePosition());
  Hover(Input::mousePosition());
  for (const Touch& t : Input::touches()) {
    if (t.phase == TouchPhase::Began) Press(t.fingerId, t.position);
    if (pointers_.count(t.fingerId)) Move(t.fingerId, t.position);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) Release(t.fingerId, t.position);
  }
}

void UiSystem::Press(int id, Vec2 p) {
  Pointer ptr;
  ptr.position = ptr.pressPosition = p;
  // Press and drag are looked up separately: on a button in a scrolling list, the button may take
  // the press and the list the drag.
  ptr.press = Handler(p, [](IPointerHandler& h) { return h.wantsPress(); });
  ptr.drag = Handler(p, [](IPointerHandler& h) { return h.wantsDrag(); });
  ptr.clickable = true;
  pointers_[id] = ptr;
  if (auto* h = AsHandler(ptr.press.get())) h->OnPointerDown(Event(id, p, p, {0, 0}));
}

void UiSystem::Move(int id, Vec2 p) {
  // Callers check that the id exists first, as the index operator would create an empty pointer.
  Pointer& ptr = pointers_[id];
  Vec2 delta = p - ptr.position;
  ptr.position = p;
  if (delta != Vec2{0, 0})
    if (auto* h = AsHandler(ptr.press.get())) h->OnPointerMove(Event(id, p, ptr.pressPosition, delta));
  // Measured from the press point, not the last position, so slow movement adds up. With a
  // threshold of 10, a move of (6, 8) starts the drag.
  if (!ptr.dragging && ptr.drag && glm::length(p - ptr.pressPosition) >= dragThreshold) {
    ptr.dragging = true;
    // If one component takes both roles it keeps the press, and Release can still click it.
    if (ptr.drag.get() != ptr.press.get()) {
      // The drag belongs to a list or area above: the pressed widget lets go without a click.
      if (auto* h = AsHandler(ptr.press.get())) h->OnPointerUp(Event(id, p, ptr.pressPosition, {0, 0}));
      ptr.press.Reset();
      ptr.clickable = false;
    }
    if (auto* h = AsHandler(ptr.drag.get()))
      h->OnBeginDrag(Event(id, p, ptr.pressPosition, p - ptr.pressPosition));
    // OnBeginDrag has already reported the whole travel. Pressed at x = 100 and moved to 104, then
    // 112, it gets 12; a next move to 115 gives OnDrag 3.
    delta = {0, 0};
  }
  if (ptr.dragging && delta != Vec2{0, 0})
    if (auto* h = AsHandler(ptr.drag.get())) h->OnDrag(Event(id, p, ptr.pressPosition, delta));
}

void UiSystem::Release(int id, Vec2 p) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // Copied and erased before handlers run, so they find the pointer already gone and no reference
  // into the map is left dangling.
  Pointer ptr = it->second;
  pointers_.erase(it);
  PointerEvent e = Event(id, p, ptr.pressPosition, {0, 0});
  if (auto* h = AsHandler(ptr.press.get())) {
    h->OnPointerUp(e);
    Component* under = Handler(p, [](IPointerHandler& x) { return x.wantsPress(); });
    // A click needs the release over the component that took the press; elsewhere it gets only
    // OnPointerUp.
    if (ptr.clickable && under == ptr.press.get()) h->OnPointerClick(e);
  }
  if (ptr.dragging)
    if (auto* h = AsHandler(ptr.drag.get())) h->OnEndDrag(e);
}

void UiSystem::Hover(Vec2 p) {
  Component* now = Handler(p, [](IPointerHandler& h) { return h.wantsPress(); });
  if (now == hover_.get()) return;
  if (auto* h = AsHandler(hover_.get())) h->OnPointerExit();
  // Stored before OnPointerEnter; null when nothing under the pointer wants a press.
  hover_ = now;
  if (auto* h = AsHandler(now)) h->OnPointerEnter();
}

template <class Want>
Component* UiSystem::Handler(Vec2 p, Want wants) {
  Graphic* hit = RaycastIn(routeList_, p);
  return FindHandler(hit ? &hit->gameObject() : nullptr, wants);
}

}  // namespace wr

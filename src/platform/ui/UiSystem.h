#pragma once
#include <map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Overlay2D.h"
#include "platform/ui/PointerHandler.h"

namespace wr {

class Canvas;
class Component;
class Graphic;
class RectTransform;

// The interface toolkit's frame work: routes mouse and touch input to widgets early in the
// frame (after input is read, before Update), and draws every canvas into the 2D overlay in the
// Overlay stage. Made by the first canvas.
class UiSystem : public EngineService {
 public:
  UiSystem();
  ~UiSystem() override;
  static UiSystem& Get() { return Engine::Get().Service<UiSystem>(); }

  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);

  // A graphic as drawn this frame: its local-to-screen matrix and clip.
  struct Entry {
    Graphic* graphic;
    Mat4 toScreen;
    bool clipped;
    Rect2D clip;
  };
  // Everything visible, in drawing order (last on top).
  std::vector<Entry> CollectDrawList();
  // The top-most raycast target under a screen point, or null.
  Graphic* Raycast(Vec2 screen);
  // Pixels a pointer must travel before a press becomes a drag.
  float dragThreshold = 10;

 private:
  struct Pointer {
    Vec2 position{0, 0}, pressPosition{0, 0};
    Ref<Component> press, drag, hover;
    bool dragging = false;
    bool clickable = false;
  };
  void Route(float dt);
  bool PointerActive() const;
  void Draw(float dt);
  void Press(int id, Vec2 p);
  void Move(int id, Vec2 p);
  void Release(int id, Vec2 p);
  void Hover(Vec2 p);
  static Graphic* RaycastIn(const std::vector<Entry>& list, Vec2 screen);
  // The handler for the top-most graphic under `p` this frame that `wants` accepts.
  template <class Want>
  Component* Handler(Vec2 p, Want wants);
  void Collect(RectTransform& rt, const Mat4& parent, const Rect2D* clip, Canvas* layer,
               std::vector<Entry>& out);

  std::vector<Ref<Canvas>> canvases_;
  std::map<int, Pointer> pointers_;
  std::vector<Entry> routeList_;
  Vec2 lastMouse_{-1, -1};
  Ref<Component> hover_;
  int inputHook_ = 0, drawHook_ = 0;
};

}  // namespace wr

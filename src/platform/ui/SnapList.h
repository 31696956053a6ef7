#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace wr {

// A horizontal row of cards (the active children of `content`) that the player drags; on
// release it settles with one card centred in the list's rect. A quick flick moves on by one
// card even when the drag was short. Cards are laid out `cardWidth + spacing` apart, card 0 at
// the centre when the content sits at local x = 0.
class SnapList : public Component, public IPointerHandler {
 public:
  Ref<RectTransform> content;
  float cardWidth = 500;
  float spacing = 60;
  float snapDuration = 0.3f;
  float flickSpeed = 1500;  // reference units per second

  int selectedIndex() const { return selected_; }
  int cardCount() const;
  // Brings card `index` to the centre, sliding when animated.
  void ScrollToIndex(int index, bool animate = true);
  void AddSelectionListener(std::function<void(int)> fn) { listeners_.push_back(std::move(fn)); }
  float step() const { return cardWidth + spacing; }

  bool wantsPress() const override { return false; }
  bool wantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void LateUpdate(float dt) override;

 private:
  void LayoutCards();
  float ContentX() const;
  void SetContentX(float x);
  void Select(int index);
  float UnitsPerPixel() const;

  int selected_ = 0;
  int dragStartIndex_ = 0;
  float velocity_ = 0;
  bool dragging_ = false;
  Tween snap_;
  std::vector<std::function<void(int)>> listeners_;
};

}  // namespace wr

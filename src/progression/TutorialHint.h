#pragma once

namespace wr {

class Canvas;
class GameObject;

// A first-run hint on a control: its canvas draws above the tutorial veil and a hand moves
// back and forth beside it (to local x `handX` and back, without end) until the hint is off.
namespace TutorialHint {
void Show(Canvas* raised, GameObject* hand, float handX);
void Hide(Canvas* raised, GameObject* hand);
}  // namespace TutorialHint

}  // namespace wr

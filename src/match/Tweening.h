#pragma once
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace wr::tween {

// Small eased moves written as routines, so a timed sequence can co_await them.
enum class Ease { OutQuad, OutBounce, Linear };
float Evaluate(Ease ease, float t);

// Calls step(t) with t eased from 0 to 1 over `seconds` of game time; ends on 1.
Routine Animate(float seconds, std::function<void(float)> step, Ease ease = Ease::OutQuad);
Routine MoveLocalX(GameObject& target, float x, float seconds);
Routine MoveLocalY(GameObject& target, float y, float seconds);
Routine ScaleTo(GameObject& target, float scale, float seconds, Ease ease = Ease::OutQuad);

}  // namespace wr::tween

#pragma once
#include <array>

#include "platform/core/Math.h"

namespace wr {

class GameObject;

// The critters of the creature hunt come in bright colours that stand out on pastel ground;
// the cage's figures wear the same ones.
const std::array<Vec4, 5>& CreatureColors();

// Colours the body and ears of a creature made from the "EnemyAnphabet" template.
void PaintCreature(GameObject& creature, Vec4 color);

}  // namespace wr

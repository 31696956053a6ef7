#pragma once
#include "bots/MovementMap_12.h"

namespace wr {

// MAP_14: the obstacle course is run like the candy race, stage by stage, giving a target
// up after five seconds so a bot that was knocked back picks one it can still reach.
class MovementMap_14 final : public MovementMap_12 {};

}  // namespace wr

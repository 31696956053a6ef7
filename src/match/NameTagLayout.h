#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace wr::nametaglayout {

// One name tag as the camera sees it this frame.
struct TagOnScreen {
  Vec2 screen;  // pixels, y down
  float depth;  // distance from the camera
  bool isMainPlayer;
};

struct TagPlacement {
  float lift = 0;  // pixels upwards from its own spot
  bool shown = true;
};

// Keeps tags from piling up: the local player's tag keeps its spot, then tags nearer the camera
// before farther ones; a tag that would cover one already placed goes up a row at a time, and
// one that finds no free row close above its character is hidden for the frame.
std::vector<TagPlacement> Arrange(const std::vector<TagOnScreen>& tags, Vec2 tagSize);

}  // namespace wr::nametaglayout

#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace wr {

// Runs a developer scene's opening once every object of the scene is awake.
struct DevStart : Component {
  std::function<void()> run;
  void Start() override {
    if (run) run();
  }
};

struct DevScreen {
  RectTransform* root;
  GameObject* screens;
};

// A developer scene's canvas: the default save's counters, the character preview and the
// collection screens, as the home screen holds them.
DevScreen BuildDevCanvas();

}  // namespace wr

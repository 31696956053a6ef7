#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Animator;
class NavAgent;

// Base of the map creatures that walk on the navmesh.
class Enemy : public Component {
 public:
  Ref<Animator> animator;  // scene value
  Ref<NavAgent> ai;

  void Awake() override;
};

}  // namespace wr

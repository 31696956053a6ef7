#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class MonsterClicked;

// Sits on the giant's animated body and hands its animation's events to the giant.
class EventHelperMonsterClicked : public Component {
 public:
  static constexpr const char* kAttackEvent = "EventAttack";
  static constexpr const char* kFootStepEvent = "EventFootStep";

  Ref<MonsterClicked> m_MonsterClicked;

  void Awake() override;
  void OnAnimationEvent(const std::string& name) override;
};

}  // namespace wr

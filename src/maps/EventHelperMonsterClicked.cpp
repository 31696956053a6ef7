/*
 * Finds the giant among its parents if none is set, then maps two animation event names to calls
 * on it, ignoring other names.
 */
#include "maps/EventHelperMonsterClicked.h"

#include "maps/MonsterClicked.h"

namespace wr {

void EventHelperMonsterClicked::Awake() {
  if (!m_MonsterClicked) m_MonsterClicked = GetComponentInParent<MonsterClicked>();
}

void EventHelperMonsterClicked::OnAnimationEvent(const std::string& name) {
  if (!m_MonsterClicked) return;
  if (name == kAttackEvent)
    m_MonsterClicked->EventAttack();
  else if (name == kFootStepEvent)
    m_MonsterClicked->EventFootStep();
}

}  // namespace wr

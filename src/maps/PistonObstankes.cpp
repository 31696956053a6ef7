#include "maps/PistonObstankes.h"

#include "platform/physics/Collider.h"

namespace wr {

// The head rests retracted, so it starts out of the way until its animation strikes.
void PistonObstankes::Awake() { EventDeActive(); }

void PistonObstankes::OnAnimationEvent(const std::string& name) {
  if (name == kActiveEvent)
    EventActive();
  else if (name == kDeActiveEvent)
    EventDeActive();
}

void PistonObstankes::EventActive() {
  if (m_collider) m_collider->SetEnabled(true);
}

void PistonObstankes::EventDeActive() {
  if (m_collider) m_collider->SetEnabled(false);
}

}  // namespace wr

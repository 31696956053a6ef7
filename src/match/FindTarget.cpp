/*
 * Lists the bodies with either watched tag that are inside the trigger and picks one as the
 * target. Enter and exit each change the list and then call Recompute, so distances are measured
 * at those moments and not every frame.
 */
#include "match/FindTarget.h"

#include <algorithm>

#include "match/Participants.h"
#include "match/Tags.h"

namespace wr {

std::string_view TagName(tagsEnum t) {
  switch (t) {
    case tagsEnum::Player:
      return tags::kPlayer;
    case tagsEnum::Enemy:
      return tags::kEnemy;
    case tagsEnum::Bot:
      return tags::kBot;
  }
  return "";
}

bool FindTarget::Watches(const GameObject& body) const {
  return body.CompareTag(TagName(tagsEnum_1)) || body.CompareTag(TagName(tagsEnum_2));
}

void FindTarget::OnTriggerEnter(Collider& other) {
  GameObject& body = BodyOf(other);
  if (!Watches(body)) return;
  // A body is listed at most once, so a single erase on exit removes it.
  if (std::find(oppenents.begin(), oppenents.end(), &body) != oppenents.end()) return;
  oppenents.emplace_back(&body);
  Recompute();
}

void FindTarget::OnTriggerExit(Collider& other) {
  GameObject& body = BodyOf(other);
  if (!Watches(body)) return;
  auto it = std::find(oppenents.begin(), oppenents.end(), &body);
  if (it == oppenents.end()) return;
  oppenents.erase(it);
  Recompute();
}

void FindTarget::Recompute() {
  if (oppenents.empty()) {
    targetNearest.Reset();
    return;
  }
  // A lone body is taken without measuring, even beyond the 100 units that bound the search below.
  if (oppenents.size() == 1) {
    targetNearest = oppenents.front();
    return;
  }
  const Vec3 here = transform().position();
  float best = 100.f;
  GameObject* nearest = nullptr;
  for (const Ref<GameObject>& o : oppenents) {
    // A null entry has no transform to measure.
    if (!o) continue;
    float d = Distance(here, o->transform().position());
    if (d < best) {
      best = d;
      nearest = o.get();
    }
  }
  if (nearest) targetNearest.Reset(nearest);
}

}  // namespace wr

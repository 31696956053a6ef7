#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class BoxMovement;
class ListNoteManager;

// The moving walls of the wall map: launches the walls one after the other, each pass over
// the list faster than the last, and tells bots which way points are safe from the walls
// on the move.
class WallMomentManager : public Component {
 public:
  static constexpr float kFirstPassSpeed = 2;
  static constexpr float kSpeedGainPerPass = 0.5f;

  std::vector<Ref<BoxMovement>> boxList;           // the walls in launch order
  std::vector<Ref<ListNoteManager>> listNote;      // every way-point group of the map
  std::vector<Ref<ListNoteManager>> listNoteSafe;  // the groups safe from the walls now moving
  int numberOfBox = 0;                             // the next wall to launch
  int round_ = 0;                                  // completed passes over the list
  bool isInit = false;

  // Launches the next wall, starting a new, faster pass after the last one.
  void OnActive();
  // A point of a safe group (a random group, then a random point of it); before any wall
  // has moved, any way point of the map.
  GameObject* RandomNote() const;
  void SetNoteSafe(const std::vector<Ref<ListNoteManager>>& groups) { listNoteSafe = groups; }

  void Update(float dt) override;
};

}  // namespace wr

#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

// One candy tower of the tower map: the top that participants stand on. The map manager
// raises it; it knows its neighbours and whether the rising syrup has reached it.
class M18_Tower : public Component {
 public:
  int idTower = 0;                              // its index in the manager's list
  int point = 0;                                // how many times it was raised
  bool isSunk = false;                          // inside a "Sunk" volume: about to be swallowed
  Ref<GameObject> centerPos;                    // the middle of its top, where bots aim
  std::vector<Ref<M18_Tower>> towerAroundList;  // its neighbours, in the order bots look

  void SetPoint() { ++point; }
  float topHeight() const;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace wr

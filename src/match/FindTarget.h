#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wr {

// Tags a FindTarget can watch; each value's name is the tag string.
enum class tagsEnum { Player, Enemy, Bot };
std::string_view TagName(tagsEnum t);

// Keeps the nearest of the tagged bodies inside its trigger area, so a creature or monster
// knows whom to react to without scanning the whole match.
class FindTarget : public Component {
 public:
  tagsEnum tagsEnum_1 = tagsEnum::Player;
  tagsEnum tagsEnum_2 = tagsEnum::Bot;

  std::vector<Ref<GameObject>> oppenents;
  Ref<GameObject> targetNearest;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  bool Watches(const GameObject& body) const;
  void Recompute();
};

}  // namespace wr

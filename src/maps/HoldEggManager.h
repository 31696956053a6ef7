#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Material;
class Player;
class EggManager;

// One participant's nest on the egg map (a trigger). Whoever walks in carrying an egg lays it
// here, for the owner; the owner's score is the number of eggs lying in it.
class HoldEggManager : public Component {
 public:
  Ref<Player> player;                  // the owner
  std::shared_ptr<Material> material;  // the nest's colour, worn by the eggs laid in it
  std::string eggTemplate = "Egg";
  Ref<GameObject> ownMarker;  // shown over the local player's own nest

  void Init(Player& owner);
  int EggCount() const;
  EggManager* EggAt(int index) const;
  void SpawnEgg();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void FixedUpdate(float dt) override;

 private:
  void ShowOwnerScore() const;
  void FreeEgg(EggManager& egg);
  // Eggs that rolled out, freed on the next step: a notice can also come while the scene is
  // being torn down, when moving an egg to another group is no longer safe.
  std::vector<Ref<EggManager>> leaving_;
};

}  // namespace wr

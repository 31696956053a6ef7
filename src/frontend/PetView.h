#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace wr {

// The pet beside the preview character: one model per pet, pet id k shown by model k - 1.
class PetView : public Component {
 public:
  std::vector<Ref<GameObject>> pets;
  int shownPet() const { return shown_; }
  void Show(int petId);

 private:
  int shown_ = 0;
};

}  // namespace wr

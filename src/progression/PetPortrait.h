#pragma once
#include "data/PetInfo.h"
#include "platform/core/Component.h"

namespace wr {

// A pet's picture in the screens: the creature of its kind drawn from rounded shapes in its
// colour (ears, snout, beak, horns...), so each pet reads at a glance. The no-pet entry shows
// a crossed-out circle. Sits on a UI rect and draws into it.
class PetPortrait : public Component {
 public:
  void Show(const PetAvatar& pet);
  PetKind shownKind() const { return shownKind_; }

 private:
  PetKind shownKind_ = PetKind::None;
};

}  // namespace wr

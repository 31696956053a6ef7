/*
 * Shows one pet model and hides the others; an id below 1 or above the number of models hides them
 * all and leaves shown_ at 0.
 */
#include "frontend/PetView.h"

namespace wr {

void PetView::Show(int petId) {
  shown_ = 0;
  for (std::size_t i = 0; i < pets.size(); ++i) {
    bool on = petId >= 1 && i == static_cast<std::size_t>(petId - 1);
    if (pets[i]) pets[i]->SetActive(on);
    if (on) shown_ = petId;
  }
}

}  // namespace wr

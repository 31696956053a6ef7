#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class PetManager;

// Sits on a pet model beside its animator and hands the jump's landing to the pet.
class PetAnimEvent : public Component {
 public:
  static constexpr const char* kLandingEvent = "OnGround";

  Ref<PetManager> petManager;

  void OnGround();
  void OnAnimationEvent(const std::string& name) override;

 protected:
  void Start() override;
};

}  // namespace wr

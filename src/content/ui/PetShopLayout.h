#pragma once
#include "platform/ui/RectTransform.h"

namespace wr {

class PetShopManager;

// The pet shop panel in the game's look, with every field filled in (the skin shop link is
// set by the caller).
namespace PetShopLayout {
inline constexpr const char* kEntryTemplate = "PetContent";
PetShopManager* BuildShop(RectTransform* parent);
}  // namespace PetShopLayout

}  // namespace wr

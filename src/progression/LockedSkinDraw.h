#pragma once
#include <optional>
#include <vector>

#include "data/DataBase.h"

namespace wr {

// A skin id drawn uniformly among the locked skins, or nothing when every skin is unlocked
// (the unlock wheel and the weekly skin both draw this way, so neither can spin forever).
std::optional<int> DrawLockedSkin(const std::vector<SkinState>& states);

}  // namespace wr

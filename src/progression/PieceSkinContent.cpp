/*
 * Ties a piece to a skin and shows its picture; the id must be a valid index into skinInfos.
 */
#include "progression/PieceSkinContent.h"

#include "data/SkinData.h"
#include "progression/LiveSave.h"
#include "progression/SkinPortrait.h"

namespace wr {

void PieceSkinContent::InitSkin(int id) {
  skinId = id;
  if (skinIcon) skinIcon->Show(LiveSave()->skinInfos[static_cast<std::size_t>(id)]);
}

}  // namespace wr

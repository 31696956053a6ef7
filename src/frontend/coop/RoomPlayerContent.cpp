/*
 * Fills in one peer's row; each setter skips a widget that is not assigned, so a row template may
 * leave some out.
 */
#include "frontend/coop/RoomPlayerContent.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "progression/SkinPortrait.h"
#include "services/StageServices.h"

namespace wr {

void RoomPlayerContent::InitNamePlayer(const std::string& name) {
  if (namePlayer) namePlayer->text = name;
}

void RoomPlayerContent::ChangeAvatar(std::int32_t idSprite) {
  SkinData* save = Stage::Save();
  if (!avatar || !save || save->skinInfos.empty()) return;
  // With 10 skins, numbers 0 to 9 are used as they are; 10, or the -1 of an unreadable property,
  // falls back to skin 0.
  bool known = idSprite >= 0 && static_cast<std::size_t>(idSprite) < save->skinInfos.size();
  avatar->Show(save->skinInfos[known ? static_cast<std::size_t>(idSprite) : 0]);
}

void RoomPlayerContent::SetMaster() {
  // Set even without a medal object, since RoomManager reads it to see whether the row is already
  // marked.
  isMaster = true;
  if (masterMedal) masterMedal->SetActive(true);
}

void RoomPlayerContent::MarkLocal() {
  if (localTag) localTag->SetActive(true);
}

}  // namespace wr

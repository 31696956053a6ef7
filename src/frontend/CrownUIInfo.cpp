/*
 * Puts a ready-made text into the crown label, if one is attached.
 */
#include "frontend/CrownUIInfo.h"

#include "platform/ui/Text.h"

namespace wr {

void CrownUIInfo::Init(const std::string& value) {
  if (crowrnValue) crowrnValue->text = value;
}

}  // namespace wr

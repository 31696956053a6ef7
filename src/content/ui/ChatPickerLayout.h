#pragma once

namespace wr {

class RectTransform;

// The match HUD's chat icon picker: a speech-bubble button under the pause button and, beside
// it, the row of icons it opens. Part of the round's controls.
void BuildChatPicker(RectTransform& controls);

}  // namespace wr

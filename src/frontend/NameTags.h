#pragma once

namespace wr::NameTags {

// Shows or hides the name tag of every participant of the running round (none outside one).
void ShowAll(bool show);

}  // namespace wr::NameTags

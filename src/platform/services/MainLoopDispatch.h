#pragma once
#include <functional>

namespace wr {

// Runs `fn` on the main loop after `realSeconds` (0 = next frame). Service stand-ins use it so
// their notices arrive later on the main thread, as the real services' callbacks would.
void RunOnMainLoop(std::function<void()> fn, float realSeconds = 0);

}  // namespace wr

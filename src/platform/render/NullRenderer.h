#pragma once

namespace wr {

class Engine;

// The renderer of headless runs: draws nothing, but keeps the frame's contract (the 2D
// overlay is emptied after the interface has filled it), so game code never branches.
void InstallNullRenderer(Engine& engine);

}  // namespace wr

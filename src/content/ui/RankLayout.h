#pragma once

namespace wr {
class RankManager;
}

namespace wr::RankLayout {

// The ranking panel, parked off the left edge of the screen until it slides in.
RankManager* Build();

}  // namespace wr::RankLayout

#pragma once
#include <string_view>

namespace wr {

// The few head pieces a bean wears; every skin's accessory is drawn as the nearest one, on the
// 3D model and on its shop card alike, so the two always match.
enum class HeadPiece { None, Cap, TopHat, Antenna, Horns, Halo, Bow };

// The piece for a catalogue accessory ("cowboy hat" is a top hat; caps, helmets, visors,
// bands and masks are caps).
HeadPiece HeadPieceOf(std::string_view accessory);

}  // namespace wr

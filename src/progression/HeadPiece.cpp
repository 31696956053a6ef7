/*
 * Chooses a head piece by searching the accessory text for known words, matching case exactly.
 */
#include "progression/HeadPiece.h"

namespace wr {

HeadPiece HeadPieceOf(std::string_view accessory) {
  struct Word {
    std::string_view word;
    HeadPiece piece;
  };
  // Order decides between several matches: "flower crown" meets "crown" before "flower" and
  // becomes a Halo.
  constexpr Word kHeadPieceWords[] = {
      {"antenna", HeadPiece::Antenna}, {"horn", HeadPiece::Horns}, {"crown", HeadPiece::Halo},
      {"halo", HeadPiece::Halo},       {"flower", HeadPiece::Bow}, {"leaf", HeadPiece::Bow},
      {"scarf", HeadPiece::Bow},       {"bow", HeadPiece::Bow},    {"hat", HeadPiece::TopHat},
  };
  if (accessory.empty()) return HeadPiece::None;
  for (const Word& w : kHeadPieceWords)
    if (accessory.find(w.word) != std::string_view::npos) return w.piece;
  // Text that names something unlisted, such as "helmet", still gets a piece.
  return HeadPiece::Cap;
}

}  // namespace wr

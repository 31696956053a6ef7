#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "data/DataBase.h"

namespace wr {

// How many entries the catalogues hold, which bounds the ids a save may name.
struct SaveBounds {
  std::size_t skins = 0;
  std::size_t pets = 0;  // pet 0 is "no pet"
  std::size_t dailyQuests = 0;
};

// Neither a player record nor a league: a tree with nothing of a player's in it.
bool HoldsNoProgress(const DataBase& saved);

// Mends what the game relies on in a tree read from the file: the league of 250 rows with
// the player's own row last, the player record, a worn skin and a pet that exist, a tutorial
// step from 0 to 13, no negative balances or counters, and the claim lists' slots. What
// must be replaced comes from `defaults`; everything else is kept. Returns one short text
// per mend; none for a whole save.
std::vector<std::string> RepairDatabase(DataBase& saved, const DataBase& defaults, const SaveBounds& bounds);

}  // namespace wr

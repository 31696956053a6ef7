#pragma once
#include <string>

namespace wr {

// Who a participant is in this match (distinct from the saved player progress).
struct PlayerInfo {
  std::string botName;
  int skinId = 0;
  int idDatabase = 0;  // league row; the human player's is the last row
  bool isPlayer = false;
  bool isEliminated = false;

  void Init(std::string name, int skin, int idDatabes) {
    botName = std::move(name);
    skinId = skin;
    idDatabase = idDatabes;
  }
};

}  // namespace wr

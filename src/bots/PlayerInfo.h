#pragma once
#include <string>

namespace wr {

// Who a participant is for this match: the name shown, the skin worn and the league row it
// stands for. Every participant (human or bot) carries one.
struct PlayerInfo {
  std::string botName;
  int skinId = 0;
  int idDatabase = 0;
  bool isPlayer = false;
  bool isEliminated = false;

  void Init(std::string name, int skin, int idDatabes) {
    botName = std::move(name);
    skinId = skin;
    idDatabase = idDatabes;
  }
};

}  // namespace wr

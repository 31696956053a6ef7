#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"

namespace wr {

// The two team totals of the team maps; a lost flag can take one down.
class TeamScoreUI : public Component {
 public:
  std::array<std::string, 2> scoreTeams{"0", "0"};
  std::array<int, 2> scores{0, 0};

  void UpdateTeamScore(int idTeam, int score);
};

}  // namespace wr

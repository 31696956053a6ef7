#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace wr {

// The two team totals of the team maps; a lost flag can take one down.
class TeamScoreUI : public Component {
 public:
  std::array<Ref<Text>, 2> scoreTeams;
  std::array<int, 2> scores{0, 0};

  void UpdateTeamScore(int idTeam, int score);
};

}  // namespace wr

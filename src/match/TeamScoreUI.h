#pragma once
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wr {

// The two team totals of the team maps; a lost flag can take one down. Each team also has a
// mark of its own shape, shown beside its total and on its members' name tags, so the teams
// tell apart without their colours.
class TeamScoreUI : public Component {
 public:
  static constexpr std::array<std::uint32_t, 2> kTeamMarks{0xf111, 0xf005};  // circle, star

  std::array<Ref<Text>, 2> scoreTeams;
  std::array<Ref<Image>, 2> faces;  // the panels behind the totals, in the team colours
  std::array<int, 2> scores{0, 0};

  void UpdateTeamScore(int idTeam, int score);

 protected:
  void OnEnable() override;
};

}  // namespace wr

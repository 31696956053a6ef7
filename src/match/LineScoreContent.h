#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace wr {

// The local player's gold.
inline constexpr Vec4 kHighlightColor{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};

// One line of the score board; it keeps its participant (idDatabase) when the board sorts.
class LineScoreContent : public Component {
 public:
  int idDatabase = -1;
  int skinId = 0;
  int currentScore = 0;
  Ref<Text> rankTxt, nameTxt, scoreTxt;
  bool isPlayer = false;

  void Init(const std::string& name, int idMatch, int skin, int idDatabes);
  void SetScore(int Score);
  void OverideScore(int Score);
  void UpdateRank(int rank);
  // The participant's name as the line shows it.
  std::string name() const { return nameTxt ? nameTxt->text : std::string(); }
};

}  // namespace wr

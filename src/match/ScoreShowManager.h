#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace wr {

class LineScoreContent;

// The live score board: one line per participant slot, re-sorted after every change, with
// the list scrolled so the player's own line stays in view.
class ScoreShowManager : public Component {
 public:
  std::vector<Ref<LineScoreContent>> lineScoreContents;  // display order
  Ref<LineScoreContent> linePlayer;
  Ref<GameObject> content;  // the scrolling list
  int newRankPlayer = 15;
  float oldPosY = 0;
  bool isPanelIn = false;

  void Awake() override;
  int lineCount() const { return static_cast<int>(lineScoreContents.size()); }
  void InitLine(int idMatch, const std::string& name, int skinId, int idDatabase);
  // The player's own line sits at `idMatch` and is marked before it is filled.
  void InitPlayerLine(int idMatch, const std::string& name, int skinId, int idDatabase);
  LineScoreContent* GetLine(int idDatabase) const;
  void UpdateScore(int idBot, int score);
  void OverideScore(int idBot, int score);
  void SetPanelToPos();
  void ReRank();

  // Height of the list that keeps a line of rank `rank` (1..15) in view.
  static float ListHeightForRank(int rank);
  // Lines stack down the list this far apart; with the list at ListHeightForRank(r) the
  // line of rank r sits at the middle of the view.
  static constexpr float kLineHeight = 41.37f;
  static constexpr float kFirstLineY = 289.81f;

 private:
  void FocusPlayerLine(float height);
  Sequence focus;  // one re-focus at a time; a newer rank replaces a running one
};

}  // namespace wr

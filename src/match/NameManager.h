#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wr {

class Player;

// The name tag above a character: a label on the match canvas that follows the character
// on screen, white for everyone and gold with a marker arrow for the local player. The local
// player's label draws over the others, and labels that would pile up on each other are
// lifted apart or, far away in a crowd, left out for the frame. Tags are put away when the
// round ends.
class NameManager : public Component {
 public:
  Ref<Text> textName;
  Ref<GameObject> arrow;   // marks the local player
  Ref<GameObject> label;   // the canvas object that follows the tag (holds textName)
  Ref<GameObject> ring;    // the ground ring round the local player's feet
  Ref<Image> teamMark;     // the team's shape beside the name, on the team maps
  Vec4 color{1, 1, 1, 1};  // the team maps colour the tags by team
  bool isMainPlayer = false;

  void Init(const std::string& name);
  void SetMainPlayer();
  void SetOtherPlayer();
  void LateUpdate(float dt) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Spreads every tag of the round once a frame, whichever tag updates first.
  static void ArrangeRoundTags();
  void Lift(float pixels, bool shown);
  void DrawOverOtherTags();
  void ShowTeamMark();

  Ref<Player> owner_;  // the character this tag names, found on first use
};

}  // namespace wr

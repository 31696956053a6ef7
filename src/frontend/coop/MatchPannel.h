#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wr {

class Button;
class Text;

// The waiting panel of a public match: a searching text until the room fills and its map
// loads; cancel leaves the room but stays online.
class MatchPannel : public Component {
 public:
  static constexpr const char* kSearching = "Searching for a match! Please wait for other players.";
  static constexpr const char* kCreating = "Creating match! Please wait for other players.";

  Ref<Button> cancelBtn;
  Ref<Text> mess;

  void OnOpen(const std::string& text);
  void OnUpdateMess(const std::string& text);
  void OnCancel();

 protected:
  void Start() override;
};

}  // namespace wr

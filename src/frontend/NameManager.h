#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wr {

// The name tag above a character; it turns to the main camera until the round ends.
class NameManager : public Component {
 public:
  std::string textName;
  Ref<GameObject> arrow;  // marks the local player
  Vec4 color{1, 1, 1, 1};
  bool isMainPlayer = false;

  void Init(const std::string& name) { textName = name; }
  void SetMainPlayer();
  void SetOtherPlayer();
  void LateUpdate(float dt) override;
};

}  // namespace wr

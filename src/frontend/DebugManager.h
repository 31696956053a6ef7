#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wr {

// Developer switches, off at every start: the player cannot lose, and offline rounds get a
// single bot. Desktop builds flip them with F10 (player cannot lose) and F11 (one bot); they
// are never shown to players.
class DebugManager : public Component {
 public:
  static inline DebugManager* Instance = nullptr;
  bool isOnlyOneBot = false;
  bool playerNotLose = false;
  bool keysEnabled = false;  // desktop builds

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update(float dt) override;

 private:
  void Announce(const std::string& what, bool on);
};

}  // namespace wr

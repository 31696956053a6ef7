#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace wr {

class FlatformDestruct;

// The bomb map's manager, on the match manager's object: holds the floor pieces bombs can
// break and the bomb the participants place. Once the round has run a while the floor
// starts to crumble by itself, piece by piece in list order, so every round ends even when
// the last ones standing cannot reach each other.
class MapManager_2 : public Component {
 public:
  static constexpr float kSuddenDeathSeconds = 45;  // round time before the first piece crumbles
  static constexpr float kCrumblePeriod = 1;
  static constexpr float kShakeSeconds = 1;  // warning before a crumbling piece drops

  std::vector<Ref<FlatformDestruct>> flatformList;  // in crumbling order, outer pieces first
  std::string bombTemplate = "Bomb";                // created by name, as the network layer would
  float timeToCrumble = kSuddenDeathSeconds;
  int crumbleOrder = 0;  // the next piece of the list to crumble

  // A piece still standing, drawn uniformly among those; nullptr once every piece is gone.
  GameObject* GetRandomNotes() const;

  void Awake() override;
  void Update(float dt) override;

 private:
  void CrumbleNext();
  Routine Crumble(Ref<FlatformDestruct> piece);
};

}  // namespace wr

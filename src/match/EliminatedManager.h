#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace wr {

struct PvpRun;

// Between two PvP rounds: the survivors go through to the next map, the counter counts the
// fallen off one by one, fireworks greet the qualifiers, then the next round's map loads.
class EliminatedManager : public Component {
 public:
  Ref<Text> countPlayer;
  std::vector<Ref<ParticleSystem>> fireworks;
  bool isActiveFireWork = false;
  float timeBetweenFire = 1;

  // After a survived round that was not the last.
  void Init(PvpRun& run);
  void Update(float dt) override;

 private:
  Routine Show(PvpRun& run, int participants, int eliminated);
  void SetCount(int count);
};

}  // namespace wr

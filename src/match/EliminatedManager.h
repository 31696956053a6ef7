#pragma once
#include <vector>

#include "match/EliminatedFlatform.h"
#include "platform/core/Component.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace wr {

struct PvpRun;

// Between two PvP rounds: every participant of the round stands on a podium, the fallen ones
// sink away one by one while the counter counts them off, fireworks greet the qualifiers,
// the survivors go through to the next map, and that map loads.
class EliminatedManager : public Component {
 public:
  // A map scene keeps its show under "/MAP", hidden and out of sight of the course.
  static constexpr const char* kObjectName = "EliminatedShow";
  static constexpr int kSparksPerBurst = 160;

  // One podium per participant of rounds 1 to 4 (50, 40, 30, 20).
  std::vector<Ref<EliminatedFlatform>> eliminatedFlatforms_Round_1;
  std::vector<Ref<EliminatedFlatform>> eliminatedFlatforms_Round_2;
  std::vector<Ref<EliminatedFlatform>> eliminatedFlatforms_Round_3;
  std::vector<Ref<EliminatedFlatform>> eliminatedFlatforms_Round_4;
  std::vector<Ref<EliminatedFlatform>> newList;  // the set of this show
  Ref<Text> countPlayer;
  std::vector<Ref<ParticleSystem>> fireworks;
  bool isActiveFireWork = false;
  float timeBetweenFire = 1;
  Ref<GameObject> showCamera;      // frames the podium rows; the course camera is off meanwhile
  Ref<GameObject> qualifiedTitle;  // shown with the fireworks

  // After a survived round that was not the last.
  void Init(PvpRun& run);
  void Update(float dt) override;
  std::vector<Ref<EliminatedFlatform>>& PodiumSet(int round);

 private:
  // Podium i shows participant i; podiums beyond the field stay hidden. Returns how many show.
  int FillPodiums(const std::vector<PlayerInfo>& participants);
  void LookAtPodiums();
  Routine Show(PvpRun& run, int shown);
  void SetCount(int count);
  void FireRandomFirework();
};

}  // namespace wr

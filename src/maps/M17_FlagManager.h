#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Material;
class MeshRenderer;
class ParticleSystem;

// One capture zone of MAP_17 (a trigger). The team with more members inside first drains the
// other team's progress, then fills its own; at 12 it holds the zone and scores a point, which
// it loses as soon as the other side pushes the zone back under 12.
class M17_FlagManager : public Component {
 public:
  static constexpr int kSegments = 12;
  static constexpr float kFull = 12;
  static constexpr int kNoOwner = -1, kBlue = 0, kPink = 1;

  std::shared_ptr<Material> neutralMat, pinkMat, blueMat;
  Ref<MeshRenderer> flag;
  std::array<Ref<GameObject>, kSegments> arrowPink, arrowBlue;
  std::vector<Ref<GameObject>> point;
  Ref<ParticleSystem> fx;
  int numberOfpink = 0, numberOfblue = 0;
  float pointOfpink = 0, pointOfblue = 0;
  int ownedByTeamId = kNoOwner;
  bool isCapture = false;

  // The flag's height for a progress value.
  static float Map(float value);
  GameObject* GetrandomPos() const;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Update(float dt) override;

 private:
  void Count(Collider& other, int delta);
  void CheckPlayerOnFlat(float dt);
  void CheckStageFlag();
  void ShowProgress(int index, float difference);
  void Capture();
};

}  // namespace wr

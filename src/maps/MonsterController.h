#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Animator;
class AudioSource;
class NavAgent;

// The guard monster: caged until its gate opens, then it hunts the nearest participant, but
// never strays more than 15 from its home (the map's anchor 2). Its blow sends whoever is
// at its hand back to their last save point.
class MonsterController : public Component {
 public:
  static constexpr float kHomeRange = 15;
  static constexpr float kReach = 2;
  static constexpr float kHandReach = 0.5f;
  static constexpr float kRechooseSeconds = 10;
  static constexpr int kHomeAnchor = 2;
  static constexpr const char* kStrikeEvent = "Attack";

  bool isActive = false;
  Ref<GameObject> target;
  Ref<Animator> animator;
  Ref<NavAgent> ai;
  Ref<AudioSource> audioSource;
  Ref<GameObject> hand;
  float time_ = kRechooseSeconds;

  void Awake() override;
  void Update(float dt) override;
  void OnAnimationEvent(const std::string& name) override;
  // The gate has opened: out of the cage and free.
  void Init();
  void Attack();

 private:
  Vec3 Home() const;
  void ChooseNearest();
  void Walk(Vec3 to);
};

}  // namespace wr

#pragma once
#include <functional>
#include <memory>

#include "match/PlayerInfo.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace wr {

class Animator;

// One podium of the elimination show: a participant's figure in its skin with its name
// underneath; it turns red and sinks away when the participant is out, or lights up and
// cheers when the participant goes through.
class EliminatedFlatform : public Component {
 public:
  static constexpr float kDropHeight = -20;  // world height the podium sinks to
  static constexpr float kDropSeconds = 3;

  std::shared_ptr<Material> mat_quliated;
  std::shared_ptr<Material> mat_emilinated;
  Ref<MeshRenderer> mesh_character;  // the figure's body
  Ref<Text> namePlayer;
  Ref<Animator> playerAnimator;
  Ref<MeshRenderer> mesh_flatform;
  bool isEliminated = false;
  std::function<void(int skinId)> showSkin;  // dresses the figure

  void Init(const PlayerInfo& info);
  void OnElimiated();
  void OnQuailited();
  void OnDrop();
};

}  // namespace wr

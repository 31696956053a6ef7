#pragma once
#include "minigames/FortuneWheel/RewardEnum.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {
class Image;
class Text;
}  // namespace wr

namespace wr::FortuneWheel {

struct PieceFeatures;

// One sector on the wheel: its colours, prize icon and amount.
class PieceObject : public Component {
 public:
  Ref<Image> backgroundImage;
  Ref<Image> backgroundFace;
  Ref<Image> rewardIcon;
  Ref<Text> rewardAmount;
  RewardEnum rewardCategory = RewardEnum::None;
  int index = 0;

  void SetValues(int pieceNo, const PieceFeatures& features);
};

}  // namespace wr::FortuneWheel

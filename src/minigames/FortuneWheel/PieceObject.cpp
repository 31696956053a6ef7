/*
 * Copies a sector's authored colours, prize icon and amount into its picture parts, skipping those
 * that aren't set.
 */
#include "minigames/FortuneWheel/PieceObject.h"

#include <string>

#include "minigames/FortuneWheel/PieceFeatures.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wr::FortuneWheel {

// The wheel passes a number counted from zero, so the object named "Piece 1" has index 0.
void PieceObject::SetValues(int pieceNo, const PieceFeatures& features) {
  index = pieceNo;
  if (backgroundImage) backgroundImage->color = features.backgroundColor;
  if (backgroundFace) backgroundFace->color = features.backgroundSprite;
  rewardCategory = features.rewardCategory;
  if (rewardAmount) rewardAmount->text = std::to_string(features.rewardAmount);
  if (rewardIcon) {
    rewardIcon->icon = features.rewardIcon.glyph;
    rewardIcon->color = features.rewardIcon.color;
  }
}

}  // namespace wr::FortuneWheel

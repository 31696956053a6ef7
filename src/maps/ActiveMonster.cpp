/*
 * Turns the first tagged body to enter the trigger into a one-shot tween sequence, whose closing
 * callback starts the monster controller.
 */
#include "maps/ActiveMonster.h"

#include "maps/MonsterController.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"

namespace wr {

void ActiveMonster::OnTriggerEnter(Collider& other) {
  if (isActived || !(other.CompareTag(tags::kPlayer) || other.CompareTag(tags::kBot))) return;
  isActived = true;
  Sequence gate = Sequence::Create();
  // Appended tweens run end to end, so three bars delay the callback by 3 s.
  for (const Ref<GameObject>& bar : gateParts)
    if (bar) gate.Append(Tweens::LocalMoveY(bar->transform(), 0, kBarSeconds));
  gate.AppendCallback([this] {
        if (monsterController) monsterController->Init();
      })
      .SetTarget(*this, this);
}

}  // namespace wr

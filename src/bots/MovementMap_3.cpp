/*
 * Runs the stage race and, on the tile rows, replaces it with a row-by-row crossing. Entering a
 * trigger zone sets isQuestStatus, which Movement reads to choose between Cross and the inherited
 * stage run. Collisions fill fakeFlatforms with solid tiles, and ChoosePlatform reads that list to
 * pick the next tile. Cross walks to it, rests, and moves on to the next row until none is left.
 */
#include "bots/MovementMap_3.h"

#include <algorithm>

#include "bots/BotController.h"
#include "bots/LocalSpaceAIpart.h"
#include "maps/FakeFlatform.h"
#include "maps/LineFakeFlatForm.h"
#include "maps/ManagerModular.h"
#include "maps/TriggerActiveQuest.h"
#include "match/Tags.h"
#include "match/TargetManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavLocalGraph.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace wr {

void MovementMap_3::Init() {
  if (GameObject* rows = GameObject::Find("/MAP/TileRows")) rows_ = rows->GetComponent<ManagerModular>();
  localSpace_ = controller->gameObject().AddComponent<LocalSpaceAIpart>();
  localSpace_->ai = controller->ai;
  if (controller->ai) controller->ai->speed = kBaseSpeed;
  if (controller->isSillyBot) {
    controller->ratePouch = 9;
    controller->rateFollowPlayer = 7;
  }
  // Has to follow the base speed above, which would otherwise overwrite the faster draw.
  if (controller->isSmartBot && controller->ai) controller->ai->speed = Random::Real(3.3f, 3.6f);
}

void MovementMap_3::OnTriggerEnter(Collider& other) {
  auto* zone = other.GetComponent<TriggerActiveQuest>();
  if (!zone) return;
  controller->isQuestStatus = zone->switchOnOff;
  controller->currentLine = 0;
  controller->fakeFlatformTraform.Reset();
  // Set on entry so that the stage race, when it takes over again after the last row, goes on from
  // beyond the rows. The old target is dropped for the same reason.
  if (controller->checkStage) controller->checkStage->currentStage = kStageAfterRows;
  controller->body().target.Reset();
}

void MovementMap_3::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(tags::kFakeFlatform)) return;
  auto* tile = collision.gameObject->GetComponent<FakeFlatform>();
  if (!tile || !tile->isFixed) return;
  // ChoosePlatform uses a tile's place in the list as its row number, so a tile added twice would
  // shift the rows after it.
  const bool known = std::any_of(fakeFlatforms.begin(), fakeFlatforms.end(),
                                 [tile](const Ref<FakeFlatform>& t) { return t.get() == tile; });
  if (!known) fakeFlatforms.emplace_back(tile);
}

void MovementMap_3::Movement() {
  // The graph is matched to the state before any walking. When Cross ends the crossing, the switch
  // back happens on the next call.
  StepOnTileGraph(controller->isQuestStatus);
  if (controller->isQuestStatus)
    Cross();
  else
    MovementMap_12::Movement();
}

void MovementMap_3::Cross() {
  GameObject* chosen = controller->fakeFlatformTraform.get();
  if (!chosen) {
    if (FakeFlatform* tile = ChoosePlatform(controller->currentLine))
      controller->fakeFlatformTraform = &tile->gameObject();
    return;
  }
  const Vec3 at = chosen->transform().position();
  if (Distance(controller->position(), at) >= kReachedTile) {
    controller->GoTo(at);
    return;
  }
  if (Pausing()) return;
  // With 10 rows, finishing row 9 makes this 10 and ends the crossing.
  controller->currentLine += 1;
  if (!rows_ || controller->currentLine >= static_cast<int>(rows_->lineFakes.size()))
    controller->isQuestStatus = false;
  controller->fakeFlatformTraform.Reset();
}

bool MovementMap_3::Pausing() {
  // The length of the next rest, 0 or 1 second, is drawn as this one ends. Even a draw of 0 rests
  // for one call, since 0 is not below 0.
  if (timeToRest < 0) {
    isRest = false;
    timeToRest = static_cast<float>(Random::IntInclusive(0, 1));
    if (controller->ai) controller->ai->Resume();
    return false;
  }
  isRest = true;
  controller->StopMoving();
  timeToRest -= Time::deltaTime();
  return true;
}

FakeFlatform* MovementMap_3::ChoosePlatform(int line) const {
  if (!rows_ || line < 0 || line >= static_cast<int>(rows_->lineFakes.size())) return nullptr;
  const auto Row = [this](int r) -> const std::vector<Ref<FakeFlatform>>& {
    return rows_->lineFakes[static_cast<std::size_t>(r)]->fakeFlatforms;
  };
  const int width = rows_->Width();
  if (fakeFlatforms.empty()) return Row(0)[static_cast<std::size_t>(Random::IntExclusive(0, width))].get();
  // With three tiles known, row 1 gives the second of them, while row 3 is guessed from the column
  // of the third.
  if (static_cast<int>(fakeFlatforms.size()) > line)
    return fakeFlatforms[static_cast<std::size_t>(line)].get();
  const FakeFlatform* last = fakeFlatforms.back().get();
  if (!last) return nullptr;
  FakeFlatform* guess =
      Row(line)[static_cast<std::size_t>(ManagerModular::NextColumn(last->idFlatform, width))].get();
  // On null, Cross keeps its row and asks again on the next call, which may guess another column.
  return guess && !guess->isDroping ? guess : nullptr;
}

// On the rows the bot walks the graph of tile centres, since fake tiles carry no floor the
// navmesh could be baked from.
void MovementMap_3::StepOnTileGraph(bool on) {
  NavLocalGraph* graph = rows_ ? rows_->GetComponent<NavLocalGraph>() : nullptr;
  if (!graph || !localSpace_) return;
  // Acts only when the wanted state differs from the present one, so the graph is not set anew on
  // each call.
  if (on != (localSpace_->graph.get() == graph)) localSpace_->SetGraph(on ? graph : nullptr);
}

}  // namespace wr

/*
 * Lays a path of solid tiles, one per row, and starts the dispensers when the first participant
 * enters. Offline, Start draws the path itself. Online, only the master client draws it and sends
 * the columns to the others, who apply them through the handler set in Awake. Both routes end in
 * SetModularDr, so the same columns give the same path.
 */
#include "maps/ManagerModular.h"

#include "maps/Dispenser.h"
#include "maps/FakeFlatform.h"
#include "maps/LineFakeFlatForm.h"
#include "match/Tags.h"
#include "online/NetworkManager.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace wr {

// Steps at most one column sideways, so solid tiles in neighbouring rows stay adjacent. The upper
// bound is exclusive: at width 5, column 0 leads to 0 or 1, column 2 to 1, 2 or 3, and column 4 to
// 3 or 4.
int ManagerModular::NextColumn(int previous, int width) {
  const int low = previous == 0 ? 0 : previous - 1;
  const int high = previous + 1 >= width ? previous + 1 : previous + 2;
  return Random::IntExclusive(low, high);
}

// The first row stands for all of them; 0 means that no path can be drawn.
int ManagerModular::Width() const {
  if (lineFakes.empty() || !lineFakes.front()) return 0;
  return static_cast<int>(lineFakes.front()->fakeFlatforms.size());
}

std::vector<int> ManagerModular::InitFakeFlatform() {
  std::vector<int> columns;
  const int width = Width();
  if (width == 0) return columns;
  int column = Random::IntExclusive(0, width);
  for (std::size_t row = 0; row < lineFakes.size(); ++row) {
    if (row > 0) column = NextColumn(column, width);
    columns.push_back(column);
  }
  SetModularDr(columns);
  return columns;
}

void ManagerModular::Awake() {
  NetworkManager* online = NetworkManager::Instance;
  if (online && online->isNetworkGameRunning)
    online->onSetModularMap = [this](const std::vector<int>& columns) { SetModularDr(columns); };
}

void ManagerModular::Start() {
  NetworkManager* online = NetworkManager::Instance;
  if (!online || !online->isNetworkGameRunning) {
    InitFakeFlatform();
    return;
  }
  // Other peers draw nothing of their own, as their random path would differ from the master's.
  if (!online->IsMasterClient()) return;
  std::vector<int> columns = InitFakeFlatform();
  // Sent to the others only, since InitFakeFlatform has already applied the columns here.
  online->SendRPC("SetModularMap2OnOtherPlayer", MessageTarget::Others,
                  std::vector<std::int32_t>(columns.begin(), columns.end()));
}

void ManagerModular::OnDestroy() {
  // The handler captures this object and must not outlive it.
  if (NetworkManager* online = NetworkManager::Instance) online->onSetModularMap = nullptr;
}

void ManagerModular::SetModularDr(const std::vector<int>& columns) {
  // Stops at the shorter list, so a surplus of rows or columns is ignored.
  for (std::size_t row = 0; row < lineFakes.size() && row < columns.size(); ++row) {
    if (!lineFakes[row]) continue;
    const auto& tiles = lineFakes[row]->fakeFlatforms;
    // A negative column becomes a huge unsigned value and fails the range check below.
    const auto column = static_cast<std::size_t>(columns[row]);
    if (column < tiles.size() && tiles[column]) tiles[column]->MakeSolid();
  }
}

void ManagerModular::OnTriggerEnter(Collider& other) {
  if (other.CompareTag(tags::kPlayer) || other.CompareTag(tags::kBot)) Active();
}

void ManagerModular::Active() {
  // Later entries do nothing, so each dispenser is started from here once.
  if (isActive) return;
  isActive = true;
  for (const Ref<Dispenser>& dispenser : dispensers)
    if (dispenser) dispenser->Active();
}

}  // namespace wr

/*
 * Draws a random marker slot: with four slots the index runs from 0 to 3, and an empty list gives
 * nullptr.
 */
#include "maps/Map16_Path.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace wr {

GameObject* Map16_Path::GetRandomNote() const {
  if (noteObjectList.empty()) return nullptr;
  const int pick = Random::IntExclusive(0, static_cast<int>(noteObjectList.size()));
  return noteObjectList[static_cast<std::size_t>(pick)].get();
}

}  // namespace wr

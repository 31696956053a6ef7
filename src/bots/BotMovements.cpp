// The one table from map to strategy; a map with bots adds its line here.
#include "bots/IBotMovement.h"
#include "bots/MovementMap_1.h"
#include "bots/MovementMap_10.h"
#include "bots/MovementMap_12.h"
#include "bots/MovementMap_16.h"
#include "bots/MovementMap_18.h"
#include "bots/MovementMap_2.h"
#include "platform/core/GameObject.h"

namespace wr {

IBotMovement* IBotMovement::AttachFor(MapID map, GameObject& bot) {
  switch (map) {
    case MapID::MAP_01:
      return bot.AddComponent<MovementMap_1>();
    case MapID::MAP_02:
      return bot.AddComponent<MovementMap_2>();
    case MapID::MAP_10:
      return bot.AddComponent<MovementMap_10>();
    case MapID::MAP_12:
      return bot.AddComponent<MovementMap_12>();
    case MapID::MAP_16:
      return bot.AddComponent<MovementMap_16>();
    case MapID::MAP_18:
      return bot.AddComponent<MovementMap_18>();
    default:
      return nullptr;
  }
}

}  // namespace wr

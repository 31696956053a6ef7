// The one table from map to strategy; a map with bots adds its line here.
#include "bots/IBotMovement.h"
#include "bots/MovementMap_1.h"
#include "bots/MovementMap_10.h"
#include "bots/MovementMap_11.h"
#include "bots/MovementMap_12.h"
#include "bots/MovementMap_13.h"
#include "bots/MovementMap_14.h"
#include "bots/MovementMap_15.h"
#include "bots/MovementMap_16.h"
#include "bots/MovementMap_17.h"
#include "bots/MovementMap_18.h"
#include "bots/MovementMap_2.h"
#include "bots/MovementMap_3.h"
#include "bots/MovementMap_4.h"
#include "bots/MovementMap_5.h"
#include "bots/MovementMap_6.h"
#include "bots/MovementMap_7.h"
#include "bots/MovementMap_8.h"
#include "bots/MovementMap_9.h"
#include "platform/core/GameObject.h"

namespace wr {

// Adds the component that plays `map` to the bot's own object and hands it back through the common
// interface, so the caller can work with `Init`, `Movement` and `FindTarget` without knowing the
// class. MAP_11, for example, yields a MovementMap_11. The `controller` field is not filled in
// here; strategies such as MovementMap_1 dereference it in `Init`, so it has to be set before that
// call.
IBotMovement* IBotMovement::AttachFor(MapID map, GameObject& bot) {
  switch (map) {
    // No case looks for a strategy that is already attached, so call this once per bot and keep
    // the pointer.
    case MapID::MAP_01:
      return bot.AddComponent<MovementMap_1>();
    case MapID::MAP_02:
      return bot.AddComponent<MovementMap_2>();
    case MapID::MAP_03:
      return bot.AddComponent<MovementMap_3>();
    case MapID::MAP_04:
      return bot.AddComponent<MovementMap_4>();
    case MapID::MAP_05:
      return bot.AddComponent<MovementMap_5>();
    case MapID::MAP_06:
      return bot.AddComponent<MovementMap_6>();
    case MapID::MAP_07:
      return bot.AddComponent<MovementMap_7>();
    case MapID::MAP_08:
      return bot.AddComponent<MovementMap_8>();
    case MapID::MAP_09:
      return bot.AddComponent<MovementMap_9>();
    case MapID::MAP_10:
      return bot.AddComponent<MovementMap_10>();
    case MapID::MAP_11:
      return bot.AddComponent<MovementMap_11>();
    case MapID::MAP_12:
      return bot.AddComponent<MovementMap_12>();
    case MapID::MAP_13:
      return bot.AddComponent<MovementMap_13>();
    case MapID::MAP_14:
      return bot.AddComponent<MovementMap_14>();
    case MapID::MAP_15:
      return bot.AddComponent<MovementMap_15>();
    case MapID::MAP_16:
      return bot.AddComponent<MovementMap_16>();
    case MapID::MAP_17:
      return bot.AddComponent<MovementMap_17>();
    case MapID::MAP_18:
      return bot.AddComponent<MovementMap_18>();
    // A map without a case gets no component at all, so callers must test the result before using
    // it.
    default:
      return nullptr;
  }
}

}  // namespace wr

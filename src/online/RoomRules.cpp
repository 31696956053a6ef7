/*
 * Hands out two fixed name lists, each built on its first call and returned by reference to a
 * static that lives until the program ends.
 */
#include "online/RoomRules.h"

namespace wr {

const std::vector<std::string>& SenderStampedMessages() {
  static const std::vector<std::string> names = {"OnSceneLoaded", "BecomeRagdoll", "HoldEgg", "ChatIcon",
                                                 "ShootGrenade"};
  return names;
}

const std::vector<std::string>& MasterOnlyMessages() {
  static const std::vector<std::string> names = {"ActiveCrown", "AddScoreSoccerTeam",
                                                 "SetModularMap2OnOtherPlayer"};
  return names;
}

}  // namespace wr

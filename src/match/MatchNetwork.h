#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/net/RoomClient.h"

namespace wr {

// What a round needs from the online session, which sits above the match and installs
// itself here while it lives. None installed, or none running: the round is offline.
class MatchNetwork {
 public:
  virtual ~MatchNetwork() = default;
  // The session while a networked game runs, else nullptr.
  static MatchNetwork* Running();
  static void Install(MatchNetwork* network);  // not owned; nullptr uninstalls
  static MatchNetwork* Installed();

  virtual bool IsGameRunning() const = 0;
  virtual bool IsNetworkLoaded() const = 0;  // every peer has loaded the match scene
  virtual bool IsOnlineMap() const = 0;      // an online map matched from the map selection
  virtual bool IsMasterClient() const = 0;
  virtual std::int32_t LocalActor() const = 0;
  virtual int PlayersInRoom() const = 0;
  // Creates this peer's own participant for every peer at `position`, then tells the room
  // that this peer has loaded the scene.
  virtual void SpawnOwnParticipant(Vec3 position) = 0;
  // Leaves online play for good: the connection closes and the session goes.
  virtual void LeaveOnline() = 0;

  // The send forms of the match messages.
  virtual void SendRPCNoParra(const char* name, MessageTarget target) = 0;
  virtual void SendRPC(const char* name, MessageTarget target) = 0;  // the sender's own actor
  virtual void SendRPC(const char* name, MessageTarget target, const std::vector<std::int32_t>& data) = 0;
  virtual void SendRPCBool(const char* name, MessageTarget target, std::int32_t actorNumber,
                           bool isActive) = 0;
  virtual void SendRPCInt(const char* name, MessageTarget target, std::int32_t value) = 0;
  virtual void SendRPCActorNumberInt(const char* name, MessageTarget target, std::int32_t value) = 0;
};

}  // namespace wr

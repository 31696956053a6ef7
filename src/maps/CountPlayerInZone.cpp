/*
 * Keeps a running count from trigger entries less exits, without ever rescanning the zone.
 */
#include "maps/CountPlayerInZone.h"

#include "match/Participants.h"

namespace wr {

void CountPlayerInZone::OnTriggerEnter(Collider& other) {
  if (ParticipantOf(other)) ++countPlayer;
}

void CountPlayerInZone::OnTriggerExit(Collider& other) {
  if (ParticipantOf(other)) --countPlayer;
}

}  // namespace wr

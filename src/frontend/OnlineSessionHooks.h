#pragma once

namespace wr {

struct WaitingRoom;
struct MapSelectOnline;

// Points the waiting screen and the map selection at the online session, keeping any hook set
// already. The hooks look the session manager up at each call, because a fresh one is made
// after every online match.
void ConnectOnlineSession(WaitingRoom& room);
void ConnectOnlineSession(MapSelectOnline& select);

}  // namespace wr

// A peer that lies, breaks the rules and floods: the service drops what it sends, cuts it off,
// and nobody else notices.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "net/RecordingPeer.h"
#include "server/RawPeer.h"
#include "server/TestProcess.h"

namespace wr::test {
namespace hostile_peer_test {

using namespace std::chrono_literals;

// Actors are numbered in the order they join a room: the master is 1, the victim 2 and the hostile
// peer 3. A change to the join order in the test changes this number too.
constexpr std::int32_t kHostileActor = 3;

// The two lists switch on different checks. A message in senderMessages must carry its sender's
// own actor number as the first argument, and one in masterOnlyMessages must come from the master.
RoomOptions GuardedRoom() {
  RoomOptions o;
  o.senderMessages = {"OnSceneLoaded", "ChatIcon"};
  o.masterOnlyMessages = {"ActiveCrown"};
  return o;
}

bool Joined(const RawPeer& peer) {
  return std::any_of(peer.received.begin(), peer.received.end(),
                     [](const auto& m) { return std::holds_alternative<wire::RoomJoined>(m); });
}

std::vector<std::vector<std::uint8_t>> MalformedPackets() {
  std::vector<std::vector<std::uint8_t>> packets = {
      {},
      {0xFF},
      {static_cast<std::uint8_t>(wire::ClientOp::JoinRoom), 0x40, 0x00, 'a'},  // length past the end
      {static_cast<std::uint8_t>(wire::ClientOp::SetRoomVisible), 2},          // not a bool
  };
  // A well-formed LeaveRoom with one byte too many. If it were accepted, the sender would leave
  // the room before the flood starts.
  std::vector<std::uint8_t> trailing = wire::Encode(wire::LeaveRoom{});
  trailing.push_back(0);
  packets.push_back(trailing);
  // The fixed seed repeats the same noise on every run with the same standard library. The first
  // byte is then set to a real operation, so the random bytes are read as the fields of a
  // CreateRoom.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 4; ++i) {
    std::vector<std::uint8_t> noise(40);
    for (auto& b : noise) b = static_cast<std::uint8_t>(byte(random));
    noise[0] = static_cast<std::uint8_t>(wire::ClientOp::CreateRoom);
    packets.push_back(noise);
  }
  return packets;
}

TEST(HostilePeerTest, ForgeriesAndGarbageAreDroppedAndAFlooderIsCutOffAlone) {
  RoomsServer server;
  ASSERT_TRUE(server.Start()) << server.process.output();
  RecordingPeer master, victim, bystanderA, bystanderB;
  for (RecordingPeer* p : {&master, &victim, &bystanderA, &bystanderB})
    ASSERT_TRUE(p->ConnectTo(server.port));
  // Two rooms are needed: the hostile peer enters only "victims", so whatever it causes in
  // "bystanders" has crossed from one room to another.
  master.client.CreateRoom("victims", GuardedRoom());
  bystanderA.client.CreateRoom("bystanders", GuardedRoom());
  ASSERT_TRUE(PumpUntil({&master, &bystanderA}, [&] { return master.hasJoined && bystanderA.hasJoined; }));
  victim.client.JoinRoom("victims");
  bystanderB.client.JoinRoom("bystanders");
  ASSERT_TRUE(PumpUntil({&victim, &bystanderB}, [&] { return victim.hasJoined && bystanderB.hasJoined; }));
  master.client.CreateObject("Player", {});
  ASSERT_TRUE(PumpUntil({&master, &victim}, [&] { return !master.created.empty(); }));
  // The master owns this object; the hostile peer uses its id below to forge a state for it.
  const std::uint32_t masterObject = master.created[0].id;

  RawPeer hostile;
  ASSERT_TRUE(hostile.Connect(server.port));
  hostile.Send(wire::Hello{"wobble-rumble", "1", "eu"});
  hostile.Send(wire::JoinRoom{"victims"});
  hostile.Pump(200ms);
  ASSERT_TRUE(Joined(hostile));

  // One honest message shows the channel works, so what does not arrive was dropped.
  hostile.Send(wire::SendMessage{"ChatIcon", {kHostileActor, std::int32_t{2}}});
  hostile.Send(wire::SendMessage{"ChatIcon", {std::int32_t{1}, std::int32_t{2}}});  // names the master
  hostile.Send(wire::SendMessage{"OnSceneLoaded", {}});                             // names nobody
  hostile.Send(wire::SendMessage{"ActiveCrown", {kHostileActor, true}});            // not the master
  hostile.Send(wire::ObjectState{masterObject, {}}, wire::Channel::Unreliable);     // not its object
  for (const auto& packet : MalformedPackets()) hostile.SendBytes(packet, wire::Channel::Unreliable);
  hostile.SendBytes(std::vector<std::uint8_t>(wire::kMaxPacketBytes + 1000, 0x0B), wire::Channel::Unreliable);
  hostile.Pump(100ms);
  PumpFor({&master, &victim, &bystanderA, &bystanderB}, 200ms);
  ASSERT_TRUE(hostile.isConnected());  // a few bad packets are dropped, not yet punished
  for (RecordingPeer* p : {&master, &victim}) {
    // Of the four messages sent, only the honest ChatIcon may arrive. Its sender and its first
    // argument both have to be 3.
    ASSERT_EQ(p->messages.size(), 1u);
    EXPECT_EQ(p->messages[0].sender, kHostileActor);
    EXPECT_EQ(FirstInt(p->messages[0]), kHostileActor);
  }
  EXPECT_TRUE(master.states.empty());

  // Measured with all peers connected and the bad packets already handled, so the growth checked
  // at the end covers the flood and not the setup.
  const long memoryBefore = server.process.ResidentKiB();
  const auto floodEnd = Clock::now() + 3s;
  // Ends at the cut-off, after 50000 messages or after 3 s, whichever comes first, so a service
  // that never disconnects the peer fails the check below instead of hanging the test. The pump on
  // every hundredth message gives the connection time to send and to learn that it was closed.
  for (int i = 0; i < 50000 && hostile.isConnected() && Clock::now() < floodEnd; ++i) {
    hostile.Send(wire::SendMessage{"Spam", {std::vector<std::int32_t>(8, i)}});
    if (i % 100 == 0) hostile.Pump(1ms);
  }
  hostile.Pump(300ms);
  EXPECT_FALSE(hostile.isConnected());
  EXPECT_TRUE(server.process.WaitForOutput("packets dropped so far", 1s)) << server.process.output();

  // Everyone else is still there and still talking.
  bystanderA.client.SendMessage("ChatIcon", {std::int32_t{1}, std::int32_t{5}}, MessageTarget::Others);
  ASSERT_TRUE(
      PumpUntil({&master, &victim, &bystanderA, &bystanderB}, [&] { return !bystanderB.messages.empty(); }));
  EXPECT_EQ(bystanderB.messages.size(), 1u);  // nothing of the flood crossed into this room
  EXPECT_EQ(bystanderB.messages[0].sender, 1);
  EXPECT_TRUE(bystanderA.messages.empty());
  // The victim has to see exactly one peer leave, and the next line checks that it was the
  // flooder.
  ASSERT_TRUE(PumpUntil({&master, &victim}, [&] { return victim.left.size() == 1; }));
  EXPECT_EQ(victim.left[0], kHostileActor);
  for (RecordingPeer* p : {&master, &victim, &bystanderA, &bystanderB}) EXPECT_TRUE(p->client.isConnected());
  // The flood reached the room only at the rate limit.
  auto spam = std::count_if(victim.messages.begin(), victim.messages.end(),
                            [](const auto& m) { return m.name == "Spam"; });
  // An upper bound and not an exact count, because how many get through depends on how long the
  // flood lasted.
  EXPECT_LE(spam, 500);
  EXPECT_TRUE(server.process.IsRunning());
  // The sizes are in KiB, so the limit is 16 MiB of growth; queued flood messages that piled up in
  // the server would show here.
  EXPECT_LT(server.process.ResidentKiB() - memoryBefore, 16 * 1024);
}

}  // namespace hostile_peer_test
}  // namespace wr::test

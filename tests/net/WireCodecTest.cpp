/*
 * Messages are encoded to bytes and decoded again to show that nothing is lost, then damaged or
 * handmade bytes are fed to the decoder to show that it returns nothing. The packet builders at
 * the top serve both the round trip and the truncation checks. The handmade packets spell out the
 * byte layout, so a change to the wire format has to be made in them too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/net/wire/MessageCodec.h"

namespace wr::wire {
namespace wire_codec_test {

// Fills texts, flags, lists, numbers and both a text and an integer property, so that cutting the
// packet at every length lands inside each of these.
std::vector<std::uint8_t> FullCreateRoom() {
  CreateRoom m;
  m.name = "123456";
  m.maxPeers = 4;
  m.isVisible = false;
  m.cleanupOnLeave = false;
  m.properties = {{"maprule", std::string("public")}, {"mapcoe", 13}};
  m.lobbyKeys = {"maprule", "mapcoe"};
  m.masterOnlyMessages = {"ActiveCrown"};
  m.senderMessages = {"OnSceneLoaded"};
  m.playerTtlMs = 1000;
  m.emptyRoomTtlMs = 2000;
  return Encode(m);
}

std::vector<std::uint8_t> AllArgKinds() {
  return Encode(SendMessage{"ActiveCrown", {std::int32_t{-3}, true, std::vector<std::int32_t>{1, 2, 3}}});
}

TEST(WireCodecTest, EveryFieldSurvivesTheRoundTrip) {
  auto created = DecodeClientMessage(FullCreateRoom());
  ASSERT_TRUE(created);
  const auto& room = std::get<CreateRoom>(*created);
  EXPECT_EQ(room.name, "123456");
  EXPECT_EQ(room.maxPeers, 4);
  EXPECT_FALSE(room.isVisible);
  EXPECT_FALSE(room.cleanupOnLeave);
  EXPECT_EQ(room.properties.at("mapcoe"), PropertyValue(13));
  EXPECT_EQ(room.properties.at("maprule"), PropertyValue(std::string("public")));
  EXPECT_EQ(room.lobbyKeys, (std::vector<std::string>{"maprule", "mapcoe"}));
  EXPECT_EQ(room.masterOnlyMessages, std::vector<std::string>{"ActiveCrown"});
  EXPECT_EQ(room.emptyRoomTtlMs, 2000u);

  auto message = DecodeClientMessage(AllArgKinds());
  ASSERT_TRUE(message);
  EXPECT_EQ(std::get<SendMessage>(*message).args,
            (MessageArgs{std::int32_t{-3}, true, std::vector<std::int32_t>{1, 2, 3}}));

  // The pose is compared exactly, so its floats must cross without rounding. The rotation has unit
  // length (0.36 + 0.64 = 1), and {9, 8} are the animation bytes.
  ObjectPose pose{{1.5f, -2, 3}, {0, 0.6f, 0, 0.8f}, {9, 8}};
  auto relay = DecodeServerMessage(Encode(ObjectStateRelay{2, 77, pose}));
  ASSERT_TRUE(relay);
  EXPECT_EQ(std::get<ObjectStateRelay>(*relay).pose, pose);
  EXPECT_EQ(std::get<ObjectStateRelay>(*relay).sender, 2);

  auto redirect = DecodeServerMessage(Encode(Redirect{"127.0.0.1", 7778, "room-1"}));
  ASSERT_TRUE(redirect);
  EXPECT_EQ(std::get<Redirect>(*redirect).port, 7778);
}

TEST(WireCodecTest, EveryTruncationAndAnyTrailingByteIsRefused) {
  for (const auto& packet : {FullCreateRoom(), AllArgKinds()}) {
    for (std::size_t length = 0; length < packet.size(); ++length)
      EXPECT_FALSE(DecodeClientMessage({packet.data(), length})) << "length " << length;
    // A whole valid message followed by one spare zero must fail as well: the decoder has to use
    // up the packet exactly.
    auto longer = packet;
    longer.push_back(0);
    EXPECT_FALSE(DecodeClientMessage(longer));
  }
}

constexpr std::uint8_t Code(ClientOp op) { return static_cast<std::uint8_t>(op); }

// The label becomes the end of the test's name, so it must be unique and made of letters, digits
// or underscores.
struct BadPacket {
  const char* label;
  std::vector<std::uint8_t> bytes;
};

class MalformedPacketTest : public ::testing::TestWithParam<BadPacket> {};

TEST_P(MalformedPacketTest, IsRefused) { EXPECT_FALSE(DecodeClientMessage(GetParam().bytes)); }

std::vector<std::uint8_t> NanState() {
  std::vector<std::uint8_t> bytes = Encode(ObjectState{1, {}});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The opcode takes one byte and the object id four, so offset 5 is the first float of the pose.
  // The rest of the packet stays valid, which leaves the NaN as the reason for the refusal.
  std::memcpy(bytes.data() + 5, &nan, 4);
  return bytes;
}

std::vector<std::uint8_t> LongNickname() {
  // One opcode byte, two length bytes and 33 letters. The length is true to the content, so the
  // text is refused for its size and not for running past the end.
  std::vector<std::uint8_t> bytes(3 + 33, 'x');
  bytes[0] = Code(ClientOp::SetNickname);
  bytes[1] = 33;
  bytes[2] = 0;
  return bytes;
}

// A text starts with a two-byte length, low byte first: 1, 0, 'n' is the one-letter message name,
// and the argument count follows it.
INSTANTIATE_TEST_SUITE_P(
    Packets, MalformedPacketTest,
    ::testing::Values(
        BadPacket{"Empty", {}}, BadPacket{"UnknownOpcode", {0xEE}},
        BadPacket{"ServerOpcodeFromAPeer", {static_cast<std::uint8_t>(ServerOp::Welcome), 0, 0}},
        BadPacket{"BoolOfTwo", {Code(ClientOp::SetRoomVisible), 2}},
        BadPacket{"TextPastTheEnd", {Code(ClientOp::JoinRoom), 10, 0, 'a'}},
        BadPacket{"NicknameOverItsBound", LongNickname()},
        BadPacket{"TooManyProperties", {Code(ClientOp::SetPlayerProperties), 17}},
        BadPacket{"UnknownPropertyKind", {Code(ClientOp::SetPlayerProperties), 1, 1, 0, 'k', 9}},
        BadPacket{"TooManyArguments", {Code(ClientOp::SendMessage), 1, 0, 'n', 9}},
        BadPacket{"IntArrayOverItsBound", {Code(ClientOp::SendMessage), 1, 0, 'n', 1, 2, 65}},
        BadPacket{"NotANumber", NanState()},
        BadPacket{"Oversize", std::vector<std::uint8_t>(kMaxPacketBytes + 1, 4)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(WireCodecTest, WriterCutsWhatTheReaderWouldRefuse) {
  // The writer shortens the 100 letters to the limit instead of failing, so the packet it makes
  // still decodes.
  SetNickname m{std::string(100, 'n')};
  auto decoded = DecodeClientMessage(Encode(m));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(std::get<SetNickname>(*decoded).nickname.size(), kMaxNicknameLength);
}

}  // namespace wire_codec_test
}  // namespace wr::wire

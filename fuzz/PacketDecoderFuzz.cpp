// Arbitrary bytes as packets from peers: the decoder must never crash and must give back only
// messages that encode and decode again; the room logic fed those bytes must never crash.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <variant>

#include "platform/net/wire/MessageCodec.h"
#include "server/InMemoryRoomDirectory.h"
#include "server/RoomService.h"

namespace {

class DiscardingTransport : public rooms::Transport {
 public:
  void Send(std::span<const rooms::PeerId>, wr::wire::Channel, std::span<const std::uint8_t>) override {}
  void Close(rooms::PeerId) override {}
  void Drop(rooms::PeerId) override {}
};

template <class Variant>
void CheckRoundTrip(std::span<const std::uint8_t> packet) {
  std::optional<Variant> message = wr::wire::Decode<Variant>(packet);
  if (!message) return;
  std::vector<std::uint8_t> bytes = std::visit([](const auto& m) { return wr::wire::Encode(m); }, *message);
  if (!wr::wire::Decode<Variant>(bytes)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> input(data, size);
  CheckRoundTrip<wr::wire::ClientMessage>(input);
  CheckRoundTrip<wr::wire::ServerMessage>(input);

  // Two greeted peers; the input is a run of packets, each led by its length byte, sent by
  // the peer the length's low bit picks.
  DiscardingTransport transport;
  rooms::InMemoryRoomDirectory directory;
  rooms::RoomService service(rooms::ServiceConfig{}, transport, directory, nullptr);
  std::vector<std::uint8_t> hello = wr::wire::Encode(wr::wire::Hello{"wobble-rumble", "1", "eu"});
  std::int64_t now = 0;
  for (rooms::PeerId peer : {1u, 2u}) {
    service.OnConnect(peer, "fuzz", now);
    service.OnPacket(peer, hello, now);
  }
  std::size_t offset = 0;
  while (offset < size) {
    std::size_t length = std::min<std::size_t>(data[offset], size - offset - 1);
    rooms::PeerId peer = 1 + (data[offset] & 1);
    service.OnPacket(peer, input.subspan(offset + 1, length), now += 10);
    offset += 1 + length;
    if (offset % 7 == 0) service.Tick(now += 1000);
  }
  return 0;
}

#pragma once
#include <cstdint>
#include <span>

#include "platform/net/wire/WireValues.h"

namespace rooms {

namespace wire = wr::wire;
using PeerId = std::uint32_t;

// How the room logic reaches its peers; the ENet host implements it.
class Transport {
 public:
  virtual ~Transport() = default;
  // One packet to every peer listed (sent once, shared by all).
  virtual void Send(std::span<const PeerId> peers, wr::wire::Channel channel,
                    std::span<const std::uint8_t> bytes) = 0;
  // Closes the connection once what is queued has gone out.
  virtual void Close(PeerId peer) = 0;
  // Cuts the connection at once; no disconnect notice follows.
  virtual void Drop(PeerId peer) = 0;
};

}  // namespace rooms

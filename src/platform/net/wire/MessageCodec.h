/*
 * Turns a message struct into packet bytes and back. Encode writes the opcode and lets the
 * message's Fields drive a WireWriter; Decode picks the struct whose opcode matches the first byte
 * and runs the same Fields over a WireReader. Both directions share one field list, so their order
 * cannot drift apart.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "platform/net/wire/ClientMessages.h"
#include "platform/net/wire/ServerMessages.h"
#include "platform/net/wire/WireCodec.h"

namespace wr::wire {

// One packet: the message's opcode byte, then its fields.
template <class Message>
std::vector<std::uint8_t> Encode(const Message& message) {
  WireWriter writer;
  writer.Byte(static_cast<std::uint8_t>(Message::kOp));
  Message::Fields(writer, message);
  return writer.Take();
}

namespace message_codec {
template <class Message>
std::optional<Message> DecodeFields(WireReader& reader) {
  Message message;
  Message::Fields(reader, message);
  // Reads do not stop at an error, so the outcome is checked once here. AtEnd refuses leftovers: a
  // JoinLobby packet of two bytes has one too many.
  if (!reader.ok() || !reader.AtEnd()) return std::nullopt;
  return message;
}

template <class Variant, std::size_t... I>
std::optional<Variant> DecodeAny(std::uint8_t op, WireReader& reader, std::index_sequence<I...>) {
  std::optional<Variant> result;
  auto tryOne = [&]<std::size_t N>() {
    using Message = std::variant_alternative_t<N, Variant>;
    // Opcodes within a variant must be unique, since the reader is consumed by the first
    // alternative that matches.
    if (result || static_cast<std::uint8_t>(Message::kOp) != op) return;
    if (auto message = DecodeFields<Message>(reader)) result.emplace(std::move(*message));
  };
  (tryOne.template operator()<I>(), ...);
  return result;
}
}  // namespace message_codec

// Nothing for an empty, unknown, truncated, oversize or trailing-garbage packet.
template <class Variant>
std::optional<Variant> Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > kMaxPacketBytes) return std::nullopt;
  // The opcode is cut off first, so the reader sees field bytes only.
  WireReader reader(bytes.subspan(1));
  return message_codec::DecodeAny<Variant>(bytes[0], reader,
                                           std::make_index_sequence<std::variant_size_v<Variant>>{});
}

inline std::optional<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes) {
  return Decode<ClientMessage>(bytes);
}
inline std::optional<ServerMessage> DecodeServerMessage(std::span<const std::uint8_t> bytes) {
  return Decode<ServerMessage>(bytes);
}

}  // namespace wr::wire

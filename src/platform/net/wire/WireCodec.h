#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/net/wire/WireValues.h"

namespace wr::wire {

// Writes the fields of one packet, little-endian. Messages describe their fields once
// (`Fields`), and the same description drives this writer and WireReader.
class WireWriter {
 public:
  WireWriter() { bytes_.reserve(64); }  // most packets fit, so they are built without regrowing
  void Byte(std::uint8_t v) { bytes_.push_back(v); }
  void Bool(bool v) { Byte(v ? 1 : 0); }
  void U16(std::uint16_t v);
  void U32(std::uint32_t v);
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void Float(float v);
  template <class E>
  requires std::is_enum_v<E>
  void Enum(E v, E /*last*/) { Byte(static_cast<std::uint8_t>(v)); }
  void Text(const std::string& text, std::size_t maxLength);
  void Names(const std::vector<std::string>& names, std::size_t maxLength);
  void Props(const Properties& properties);
  void Args(const MessageArgs& args);
  void Pose(const ObjectPose& pose);

  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads what WireWriter wrote. Any read past the end, any size over its bound, any unknown
// kind or non-finite number marks the packet bad; the fields then hold defaults.
class WireReader {
 public:
  explicit WireReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  void Byte(std::uint8_t& v);
  void Bool(bool& v);
  void U16(std::uint16_t& v);
  void U32(std::uint32_t& v);
  void I32(std::int32_t& v);
  void Float(float& v);
  template <class E>
  requires std::is_enum_v<E>
  void Enum(E& v, E last) {
    std::uint8_t raw = 0;
    Byte(raw);
    if (raw > static_cast<std::uint8_t>(last)) Fail();
    v = ok_ ? static_cast<E>(raw) : E{};
  }
  void Text(std::string& text, std::size_t maxLength);
  void Names(std::vector<std::string>& names, std::size_t maxLength);
  void Props(Properties& properties);
  void Args(MessageArgs& args);
  void Pose(ObjectPose& pose);

  bool ok() const { return ok_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }

 private:
  bool Has(std::size_t count);
  void Fail() { ok_ = false; }
  void IntArray(std::vector<std::int32_t>& values);

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};

}  // namespace wr::wire

/*
 * Encodes and decodes the field types that messages are built from. Numbers go low byte first;
 * texts, lists and animation bytes follow a length or count, and properties and arguments also
 * carry a kind byte. The writer trims to the limits, while the reader treats anything above them
 * as an error. That error is sticky: after it, reads yield zero or empty values and no longer
 * advance, so callers may read on and check ok() once at the end.
 */
#include "platform/net/wire/WireCodec.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/net/wire/WireLimits.h"

namespace wr::wire {
namespace wire_codec {
// These numbers go over the wire, so changing one breaks peers that use the old value. The last
// kind is also the bound given to Enum when reading.
enum class PropertyKind : std::uint8_t { Int = 0, Text = 1 };
enum class ArgKind : std::uint8_t { Int = 0, Bool = 1, IntArray = 2 };
}  // namespace wire_codec

void WireWriter::U16(std::uint16_t v) {
  Byte(static_cast<std::uint8_t>(v));
  Byte(static_cast<std::uint8_t>(v >> 8));
}

void WireWriter::U32(std::uint32_t v) {
  // Lowest byte first: 0x01020304 is written as 04 03 02 01.
  for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(v >> shift));
}

void WireWriter::Float(float v) { U32(std::bit_cast<std::uint32_t>(v)); }

// Over-long texts are cut on the sending side, so a writer never produces what a reader refuses.
void WireWriter::Text(const std::string& text, std::size_t maxLength) {
  std::size_t length = std::min(text.size(), maxLength);
  // The length prefix counts bytes after the cut, so it matches what is appended below.
  U16(static_cast<std::uint16_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

void WireWriter::Names(const std::vector<std::string>& names, std::size_t maxLength) {
  // The count is capped before it is written, so it agrees with the entries that follow: 20 names
  // become a count of 16 and the first 16 names.
  std::size_t count = std::min(names.size(), kMaxNameListLength);
  Byte(static_cast<std::uint8_t>(count));
  for (std::size_t i = 0; i < count; ++i) Text(names[i], maxLength);
}

void WireWriter::Props(const Properties& properties) {
  // Past 16 properties, the remaining ones in the map's iteration order are not sent.
  std::size_t count = std::min(properties.size(), kMaxProperties);
  Byte(static_cast<std::uint8_t>(count));
  auto it = properties.begin();
  for (std::size_t i = 0; i < count; ++i, ++it) {
    Text(it->first, kMaxPropertyKeyLength);
    if (const auto* number = std::get_if<std::int32_t>(&it->second)) {
      Enum(wire_codec::PropertyKind::Int, wire_codec::PropertyKind::Text);
      I32(*number);
    } else {
      Enum(wire_codec::PropertyKind::Text, wire_codec::PropertyKind::Text);
      Text(std::get<std::string>(it->second), kMaxPropertyTextLength);
    }
  }
}

void WireWriter::Args(const MessageArgs& args) {
  std::size_t count = std::min(args.size(), kMaxArguments);
  Byte(static_cast<std::uint8_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    const MessageArg& arg = args[i];
    if (const auto* number = std::get_if<std::int32_t>(&arg)) {
      Enum(wire_codec::ArgKind::Int, wire_codec::ArgKind::IntArray);
      I32(*number);
    } else if (const auto* flag = std::get_if<bool>(&arg)) {
      Enum(wire_codec::ArgKind::Bool, wire_codec::ArgKind::IntArray);
      Bool(*flag);
    } else {
      const auto& values = std::get<std::vector<std::int32_t>>(arg);
      // At most 64 elements, so the length fits the single byte written below.
      std::size_t length = std::min(values.size(), kMaxIntArrayLength);
      Enum(wire_codec::ArgKind::IntArray, wire_codec::ArgKind::IntArray);
      Byte(static_cast<std::uint8_t>(length));
      for (std::size_t v = 0; v < length; ++v) I32(values[v]);
    }
  }
}

void WireWriter::Pose(const ObjectPose& pose) {
  for (float v : pose.position) Float(v);
  for (float v : pose.rotation) Float(v);
  std::size_t length = std::min(pose.animation.size(), kMaxAnimationBytes);
  Byte(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), pose.animation.begin(),
                pose.animation.begin() + static_cast<std::ptrdiff_t>(length));
}

bool WireReader::Has(std::size_t count) {
  // `offset_` moves only after this check has passed, so it never exceeds the size and the
  // subtraction cannot wrap. An earlier failure also lands here, which is what makes errors
  // sticky.
  if (!ok_ || bytes_.size() - offset_ < count) {
    Fail();
    return false;
  }
  return true;
}

void WireReader::Byte(std::uint8_t& v) { v = Has(1) ? bytes_[offset_++] : 0; }

void WireReader::Bool(bool& v) {
  std::uint8_t raw = 0;
  Byte(raw);
  // Only 0 and 1 are valid, so each bool has a single encoding; a byte of 2 fails the packet and
  // reads as false.
  if (raw > 1) Fail();
  v = raw == 1;
}

void WireReader::U16(std::uint16_t& v) {
  std::uint8_t lo = 0, hi = 0;
  Byte(lo);
  Byte(hi);
  v = static_cast<std::uint16_t>(lo | (hi << 8));
}

void WireReader::U32(std::uint32_t& v) {
  v = 0;
  // All four bytes are checked at once, so a short packet gives 0 and not a partly assembled
  // number.
  if (!Has(4)) return;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[offset_++]) << (8 * i);
}

void WireReader::I32(std::int32_t& v) {
  std::uint32_t raw = 0;
  U32(raw);
  v = static_cast<std::int32_t>(raw);
}

void WireReader::Float(float& v) {
  std::uint32_t raw = 0;
  U32(raw);
  v = std::bit_cast<float>(raw);
  // NaN and infinity can be formed from raw bits, so they are stopped here before they reach a
  // pose.
  if (!std::isfinite(v)) {
    Fail();
    v = 0;
  }
}

void WireReader::Text(std::string& text, std::size_t maxLength) {
  std::uint16_t length = 0;
  U16(length);
  text.clear();
  // Fail makes the Has below return false, so an over-long text is neither copied nor skipped.
  if (length > maxLength) Fail();
  if (!Has(length)) return;
  text.assign(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
  offset_ += length;
}

void WireReader::Names(std::vector<std::string>& names, std::size_t maxLength) {
  std::uint8_t count = 0;
  Byte(count);
  names.clear();
  if (count > kMaxNameListLength) Fail();
  // Testing `ok_` ends the loop at the first bad entry; otherwise a large count would go on adding
  // empty names.
  for (std::uint8_t i = 0; i < count && ok_; ++i) Text(names.emplace_back(), maxLength);
}

void WireReader::Props(Properties& properties) {
  std::uint8_t count = 0;
  Byte(count);
  properties.clear();
  if (count > kMaxProperties) Fail();
  for (std::uint8_t i = 0; i < count && ok_; ++i) {
    std::string key;
    Text(key, kMaxPropertyKeyLength);
    wire_codec::PropertyKind kind{};
    // After a failure `kind` falls back to Int, so a zero entry may still be stored. DecodeFields
    // then drops the whole message, so it goes no further.
    Enum(kind, wire_codec::PropertyKind::Text);
    if (kind == wire_codec::PropertyKind::Int) {
      std::int32_t number = 0;
      I32(number);
      // A repeated key overwrites the earlier value, so the last one in the packet wins.
      properties[key] = number;
    } else {
      std::string text;
      Text(text, kMaxPropertyTextLength);
      properties[key] = std::move(text);
    }
  }
}

void WireReader::IntArray(std::vector<std::int32_t>& values) {
  std::uint8_t length = 0;
  Byte(length);
  if (length > kMaxIntArrayLength) Fail();
  values.clear();
  // Checks the bytes for the whole array before resizing, so a length without data behind it
  // allocates nothing: a length of 64 needs 256 bytes left.
  if (!Has(std::size_t{length} * 4)) return;
  values.resize(length);
  for (auto& v : values) I32(v);
}

void WireReader::Args(MessageArgs& args) {
  std::uint8_t count = 0;
  Byte(count);
  args.clear();
  if (count > kMaxArguments) Fail();
  for (std::uint8_t i = 0; i < count && ok_; ++i) {
    wire_codec::ArgKind kind{};
    Enum(kind, wire_codec::ArgKind::IntArray);
    if (kind == wire_codec::ArgKind::Int) {
      std::int32_t number = 0;
      I32(number);
      args.emplace_back(number);
    } else if (kind == wire_codec::ArgKind::Bool) {
      bool flag = false;
      Bool(flag);
      args.emplace_back(flag);
    } else {
      std::vector<std::int32_t> values;
      IntArray(values);
      args.emplace_back(std::move(values));
    }
  }
}

void WireReader::Pose(ObjectPose& pose) {
  for (float& v : pose.position) Float(v);
  for (float& v : pose.rotation) Float(v);
  std::uint8_t length = 0;
  Byte(length);
  if (length > kMaxAnimationBytes) Fail();
  pose.animation.clear();
  // An animation length of zero passes this check on a good packet and leaves the vector empty.
  if (!Has(length)) return;
  pose.animation.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(offset_),
                        bytes_.begin() + static_cast<std::ptrdiff_t>(offset_ + length));
  offset_ += length;
}

}  // namespace wr::wire

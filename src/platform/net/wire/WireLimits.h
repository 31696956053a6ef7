#pragma once
#include <cstddef>

namespace wr::wire {

// Every size the room service accepts from a peer. The decoder refuses anything larger, so a
// peer can never make the other side allocate more than these allow.
inline constexpr std::size_t kMaxPacketBytes = 8192;
inline constexpr std::size_t kMaxNameLength = 64;  // app id, version, region, room, template
inline constexpr std::size_t kMaxMessageNameLength = 48;
inline constexpr std::size_t kMaxNicknameLength = 32;
inline constexpr std::size_t kMaxReasonLength = 160;
inline constexpr std::size_t kMaxProperties = 16;
inline constexpr std::size_t kMaxPropertyKeyLength = 32;
inline constexpr std::size_t kMaxPropertyTextLength = 128;
inline constexpr std::size_t kMaxNameListLength = 16;  // lobby keys, message rule lists
inline constexpr std::size_t kMaxArguments = 8;
inline constexpr std::size_t kMaxIntArrayLength = 64;
inline constexpr std::size_t kMaxAnimationBytes = 32;
inline constexpr int kMaxPeersPerRoom = 64;

}  // namespace wr::wire

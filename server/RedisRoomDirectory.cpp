/*
 * Keeps room listings in Redis, so that processes using the same server see the same rooms. A
 * listing is a hash that expires, and a set for each region holds the names to search. Requests go
 * through Command, which waits for the reply, and ParseListing turns a hash back into a
 * RoomListing. The calls share one connection without a lock, so an instance must not be used by
 * two threads at once.
 */
#include "RedisRoomDirectory.h"

#include <hiredis/hiredis.h>

#include <charconv>
#include <vector>

namespace rooms {

namespace redis_directory {
// A listing must be published again within this time or it vanishes, which clears away the rooms
// of a process that died.
constexpr const char* kListingTtlSeconds = "60";
// Keeps lobby properties apart from the fixed fields: a property named "address" is stored as
// "p:address".
constexpr std::string_view kPropertyPrefix = "p:";

std::string ListingKey(const std::string& region, const std::string& name) {
  return "wobble-rooms:room:" + region + ":" + name;
}
std::string RegionKey(const std::string& region) { return "wobble-rooms:region:" + region; }

// The tag keeps the type: the number 5 becomes "i:5" and the text "5" becomes "s:5".
std::string EncodeValue(const wr::wire::PropertyValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return "i:" + std::to_string(*number);
  return "s:" + std::get<std::string>(value);
}

bool DecodeValue(std::string_view text, wr::wire::PropertyValue& out) {
  if (text.starts_with("s:")) {
    out = std::string(text.substr(2));
    return true;
  }
  std::int32_t number = 0;
  if (!text.starts_with("i:") ||
      std::from_chars(text.data() + 2, text.data() + text.size(), number).ec != std::errc{})
    return false;
  out = number;
  return true;
}

// The whole text must be a number from 0 to 255: "255" passes, while "256", "12x", "-1" and empty
// text fail.
bool ParseByte(std::string_view text, std::uint8_t& out) {
  unsigned value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value > 255) return false;
  out = static_cast<std::uint8_t>(value);
  return true;
}

// A listing from the field/value pairs of its hash; nothing when it is missing or damaged.
std::optional<RoomListing> ParseListing(const redisReply* reply, const std::string& region,
                                        const std::string& name) {
  // Redis answers HGETALL for a missing key with an empty array, not an error.
  if (!reply || reply->type != REDIS_REPLY_ARRAY || reply->elements == 0) return std::nullopt;
  RoomListing listing{region, name, {}, 0, 0, true, {}};
  bool complete = true;
  // Fields and values alternate, so a pair sits at i and i + 1. Unknown fields are skipped.
  for (std::size_t i = 0; i + 1 < reply->elements; i += 2) {
    std::string_view field(reply->element[i]->str, reply->element[i]->len);
    std::string_view value(reply->element[i + 1]->str, reply->element[i + 1]->len);
    if (field == "address")
      listing.address = value;
    else if (field == "maxPeers")
      complete &= ParseByte(value, listing.maxPeers);
    else if (field == "peerCount")
      complete &= ParseByte(value, listing.peerCount);
    else if (field == "visible")
      listing.isVisible = value == "1";
    else if (field.starts_with(kPropertyPrefix)) {
      // The property's entry is created before its value is decoded, so a bad value must discard
      // the whole listing.
      if (!DecodeValue(value, listing.lobbyProperties[std::string(field.substr(kPropertyPrefix.size()))]))
        return std::nullopt;
    }
  }
  if (!complete || listing.address.empty() || listing.maxPeers == 0) return std::nullopt;
  return listing;
}
}  // namespace redis_directory

void RedisRoomDirectory::ReplyDeleter::operator()(redisReply* reply) const { freeReplyObject(reply); }

std::unique_ptr<RedisRoomDirectory> RedisRoomDirectory::Connect(const std::string& host, int port,
                                                                std::string& error) {
  timeval timeout{2, 0};
  redisContext* context = redisConnectWithTimeout(host.c_str(), port, timeout);
  // A failed connect usually still returns a context, which holds the error text and has to be
  // freed.
  if (!context || context->err) {
    error = context ? context->errstr : "out of memory";
    if (context) redisFree(context);
    return nullptr;
  }
  // The same two seconds also limit later commands, so a stalled server cannot block the caller
  // forever.
  redisSetTimeout(context, timeout);
  return std::unique_ptr<RedisRoomDirectory>(new RedisRoomDirectory(context));
}

RedisRoomDirectory::~RedisRoomDirectory() { redisFree(context_); }

// Arguments are passed with their lengths, so spaces or zero bytes in a room name cannot split or
// shorten them. The views need to stay valid just for this call, which lets callers pass
// temporaries.
RedisRoomDirectory::Reply RedisRoomDirectory::Command(std::initializer_list<std::string_view> args) {
  std::vector<const char*> argv;
  std::vector<std::size_t> lengths;
  for (std::string_view arg : args) {
    argv.push_back(arg.data());
    lengths.push_back(arg.size());
  }
  auto run = [&] {
    return Reply(static_cast<redisReply*>(
        redisCommandArgv(context_, static_cast<int>(argv.size()), argv.data(), lengths.data())));
  };
  Reply reply = run();
  // One reconnect covers a Redis restart; a second failure leaves the answer empty.
  if (!reply && redisReconnect(context_) == REDIS_OK) reply = run();
  return reply;
}

bool RedisRoomDirectory::Claim(const RoomListing& listing) {
  std::string key = redis_directory::ListingKey(listing.region, listing.name);
  // HSETNX sets the field only if it is absent, and Redis runs commands one by one, so of several
  // processes claiming a name one gets 1. No reply counts as not claimed.
  Reply reply = Command({"HSETNX", key, "address", listing.address});
  if (!reply || reply->type != REDIS_REPLY_INTEGER || reply->integer != 1) return false;
  Publish(listing);
  return true;
}

void RedisRoomDirectory::Publish(const RoomListing& listing) {
  std::string key = redis_directory::ListingKey(listing.region, listing.name);
  std::string maxPeers = std::to_string(listing.maxPeers);
  std::string peerCount = std::to_string(listing.peerCount);
  Command({"HSET", key, "address", listing.address, "maxPeers", maxPeers, "peerCount", peerCount, "visible",
           listing.isVisible ? "1" : "0"});
  for (const auto& [property, value] : listing.lobbyProperties)
    Command({"HSET", key, std::string(redis_directory::kPropertyPrefix) + property,
             redis_directory::EncodeValue(value)});
  // Each publish starts the 60 seconds anew.
  Command({"EXPIRE", key, redis_directory::kListingTtlSeconds});
  // Added after the hash is written, so a search that sees the name can find its listing. Adding a
  // name twice changes nothing.
  Command({"SADD", redis_directory::RegionKey(listing.region), listing.name});
}

void RedisRoomDirectory::Remove(const std::string& region, const std::string& name) {
  Command({"DEL", redis_directory::ListingKey(region, name)});
  Command({"SREM", redis_directory::RegionKey(region), name});
}

std::optional<RoomListing> RedisRoomDirectory::Find(const std::string& region, const std::string& name) {
  Reply reply = Command({"HGETALL", redis_directory::ListingKey(region, name)});
  return redis_directory::ParseListing(reply.get(), region, name);
}

std::optional<RoomListing> RedisRoomDirectory::FindRandom(const std::string& region, const RoomFilter& filter,
                                                          std::mt19937& random) {
  // The set itself does not expire and may name rooms that are gone; the loop below weeds them
  // out. Each name costs a round trip, so the search slows as the region grows.
  Reply names = Command({"SMEMBERS", redis_directory::RegionKey(region)});
  if (!names || names->type != REDIS_REPLY_ARRAY) return std::nullopt;
  std::vector<RoomListing> matches;
  for (std::size_t i = 0; i < names->elements; ++i) {
    std::string name(names->element[i]->str, names->element[i]->len);
    std::optional<RoomListing> listing = Find(region, name);
    if (!listing)
      Command({"SREM", redis_directory::RegionKey(region), name});  // its listing expired
    else if (ListingMatches(*listing, filter))
      matches.push_back(std::move(*listing));
  }
  if (matches.empty()) return std::nullopt;
  // The list is not empty here, so size() - 1 cannot wrap around.
  std::uniform_int_distribution<std::size_t> pick(0, matches.size() - 1);
  return matches[pick(random)];
}

}  // namespace rooms

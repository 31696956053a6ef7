#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "RoomDirectory.h"

struct redisContext;
struct redisReply;

namespace rooms {

// The room directory shared by the processes of a cluster, kept in Redis. Every command is
// sent in hiredis's argument form, so no room name or property can change what it does.
// Listings expire unless their holder refreshes them, so a process that dies takes its rooms
// out of matchmaking within a minute.
class RedisRoomDirectory : public RoomDirectory {
 public:
  // Nothing when Redis cannot be reached; `error` says why.
  static std::unique_ptr<RedisRoomDirectory> Connect(const std::string& host, int port, std::string& error);
  ~RedisRoomDirectory() override;

  bool Claim(const RoomListing& listing) override;
  void Publish(const RoomListing& listing) override;
  void Remove(const std::string& region, const std::string& name) override;
  std::optional<RoomListing> Find(const std::string& region, const std::string& name) override;
  std::optional<RoomListing> FindRandom(const std::string& region, const RoomFilter& filter,
                                        std::mt19937& random) override;

 private:
  struct ReplyDeleter {
    void operator()(redisReply* reply) const;
  };
  using Reply = std::unique_ptr<redisReply, ReplyDeleter>;

  explicit RedisRoomDirectory(redisContext* context) : context_(context) {}
  Reply Command(std::initializer_list<std::string_view> args);

  redisContext* context_;
};

}  // namespace rooms

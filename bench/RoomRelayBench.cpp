// Relay latency of wobble-rooms under load, beside a plain ENet echo of the same traffic:
// rooms of ten peers, each peer streaming its object's state at 20 Hz. One service process
// holds every room on its game hosts (two threads; ENet's ceiling being 4095 connections a
// host); the echo listens on the same layout. The peers are simulated here, on client
// threads of one ENet host each, with a room's ten peers on one thread.
//
// The service gets the last two processors the bench is allowed, the client threads the
// others (one each, up to eight); on a shared machine name the processors, e.g. the service
// on 12 and 13:
//   taskset -c 2-13 wr_bench --benchmark_filter=Relay
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "platform/net/wire/MessageCodec.h"
#include "server/TestProcess.h"

namespace wr::bench {
namespace room_relay_bench {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPeersPerRoom = 10;
constexpr int kServiceThreads = 2;
constexpr int kPeersPerHost = 4000;
constexpr int kMaxClientThreads = 8;
constexpr auto kStatePeriod = 50ms;  // 20 Hz
constexpr auto kStreamTime = 6s;
constexpr auto kDrainTime = 200ms;
constexpr auto kSetUpLimit = 40s;
constexpr std::size_t kConnectBatch = 200;
constexpr int kSocketBufferBytes = 4 * 1024 * 1024;
constexpr int kStartAttempts = 3;

enum class Service { Rooms, Echo };

// Game hosts: an even number per service thread, each under ENet's ceiling.
int GameHostsFor(int rooms) {
  int peers = rooms * kPeersPerRoom;
  int perRound = kServiceThreads * kPeersPerHost;
  return kServiceThreads * ((peers + perRound - 1) / perRound);
}

// The processors the bench was started with (before it pins itself).
const std::vector<int>& AllowedProcessors() {
  static const std::vector<int> cpus = [] {
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof(set), &set);
    std::vector<int> allowed;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &set)) allowed.push_back(cpu);
    return allowed;
  }();
  return cpus;
}

void Pin(pid_t pid, const std::vector<int>& cpus) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int cpu : cpus) CPU_SET(cpu, &set);
  sched_setaffinity(pid, sizeof(set), &set);
}

// The service (all its threads) on the last two processors allowed, the bench on the rest,
// so neither steals the other's time slices.
void SplitProcessors(pid_t service) {
  const std::vector<int>& allowed = AllowedProcessors();
  if (allowed.size() <= std::size_t(kServiceThreads)) return;
  std::vector<int> clients(allowed.begin(), allowed.end() - kServiceThreads);
  std::vector<int> served(allowed.end() - kServiceThreads, allowed.end());
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(service) + "/task"))
    Pin(std::stoi(entry.path().filename().string()), served);
  Pin(0, clients);
}

// One client thread per processor the service leaves the bench.
int ClientThreads() {
  int left = int(AllowedProcessors().size()) - kServiceThreads;
  return std::clamp(left, 1, kMaxClientThreads);
}

std::uint64_t NowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// Processor time a process has used (all its threads), in clock ticks.
long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 1; i <= 15 && stat >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

template <class Message>
void SendTo(ENetPeer* peer, const Message& message, bool reliable) {
  std::vector<std::uint8_t> bytes = wire::Encode(message);
  ENetPacket* packet =
      enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  enet_peer_send(peer, reliable ? 0 : 1, packet);
}

struct SimPeer {
  ENetPeer* peer = nullptr;
  bool connected = false;
  std::int32_t actor = 0;
  std::uint32_t objectId = 0;
  bool hasObject = false;
  bool inRoom = false;
};

// The service under load, its game hosts on the ports after `lobbyPort`.
struct ServiceUnderTest {
  test::TestProcess process;
  std::uint16_t lobbyPort = 0;

  bool Start(Service service, int rooms) {
    std::string hosts = std::to_string(GameHostsFor(rooms));
    std::string threads = std::to_string(kServiceThreads);
    std::string slots = std::to_string(rooms * kPeersPerRoom / GameHostsFor(rooms));
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
      lobbyPort = test::FreeLoopbackPort(test::PortKind::Udp);
      std::vector<std::string> argv =
          service == Service::Rooms
              ? std::vector<std::string>{WR_ROOMS_EXE, "--port",       std::to_string(lobbyPort),
                                         "--region",   "eu",           "--max-peers-per-room",
                                         "10",         "--game-ports", hosts,
                                         "--threads",  threads}
              : std::vector<std::string>{WR_ENET_ECHO_EXE, std::to_string(lobbyPort + 1), hosts, threads,
                                         slots};
      if (process.Start(argv) && process.WaitForOutput("listening", 3s)) return true;
      process.Stop();
    }
    return false;
  }
};

// The peers of some rooms on one ENet host, driven by one thread.
class ClientShard {
 public:
  ClientShard(Service service, std::vector<int> rooms, std::uint16_t lobbyPort, int gameHosts)
      : service_(service), rooms_(std::move(rooms)), lobbyPort_(lobbyPort), gameHosts_(gameHosts) {}
  ~ClientShard() {
    if (host_) enet_host_destroy(host_);
  }

  bool SetUp() { return Connect() && EnterRooms(); }

  // Keeps the connections alive until the stream starts.
  void Idle(std::latch& go) {
    while (!go.try_wait()) {
      Drain(false);
      std::this_thread::sleep_for(1ms);
    }
  }

  // Every peer sends at 20 Hz, spread evenly over the period; each copy that comes back to
  // a peer is one latency sample.
  void Stream(Clock::time_point start, Clock::time_point end) {
    enet_uint32 datagramsBefore = host_->totalReceivedPackets;
    while (Clock::now() < end) {
      auto elapsed = Clock::now() - start;
      std::uint64_t due =
          std::uint64_t(double(peers_.size()) * std::chrono::duration<double>(elapsed) / kStatePeriod);
      for (; sent < due; ++sent) SendState(peers_[sent % peers_.size()]);
      enet_host_flush(host_);
      Drain(true);
    }
    auto drainEnd = Clock::now() + kDrainTime;
    while (Clock::now() < drainEnd) Drain(true);
    datagrams = host_->totalReceivedPackets - datagramsBefore;
  }

  std::vector<std::uint32_t> latencies;  // microseconds
  std::uint64_t sent = 0;
  std::uint64_t datagrams = 0;  // UDP datagrams that brought the copies

 private:
  std::uint16_t PortOf(int room) const { return std::uint16_t(lobbyPort_ + 1 + room % gameHosts_); }
  int RoomOf(std::size_t peer) const { return rooms_[peer / kPeersPerRoom]; }

  // Each room's peers go straight to the game host the lobby would send them to (it deals
  // new rooms to its hosts in turn); the lobby's own redirect is the tests' business.
  bool Connect() {
    peers_.resize(rooms_.size() * kPeersPerRoom);
    host_ = enet_host_create(nullptr, peers_.size(), 2, 0, 0);
    if (!host_) return false;
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
    // In batches: thousands of handshakes at once overflow the sockets' buffers.
    for (std::size_t p = 0; p < peers_.size(); ++p) {
      ENetAddress address{};
      enet_address_set_host_ip(&address, "127.0.0.1");
      address.port = PortOf(RoomOf(p));
      peers_[p].peer = enet_host_connect(host_, &address, 2, 0);
      if (!peers_[p].peer) return false;
      peers_[p].peer->data = reinterpret_cast<void*>(p);
      if (p % kConnectBatch == kConnectBatch - 1 && !PumpUntil([&] { return peers_[p].connected; }))
        return false;
    }
    return PumpUntil([&] { return AllPeers([](const SimPeer& p) { return p.connected; }); });
  }

  // Rooms: make or join room "bench-N", create the peer's object. The echo needs none.
  bool EnterRooms() {
    if (service_ == Service::Echo) return true;
    for (std::size_t p = 0; p < peers_.size(); p += kPeersPerRoom) {
      wire::CreateRoom create;
      create.name = "bench-" + std::to_string(RoomOf(p));
      create.maxPeers = kPeersPerRoom;
      SendTo(peers_[p].peer, create, true);
    }
    if (!PumpUntil([&] { return AllPeers([](const SimPeer& p) { return p.inRoom; }, kPeersPerRoom); }))
      return false;
    for (std::size_t p = 0; p < peers_.size(); ++p)
      if (p % kPeersPerRoom != 0)
        SendTo(peers_[p].peer, wire::JoinRoom{"bench-" + std::to_string(RoomOf(p))}, true);
    if (!PumpUntil([&] { return AllPeers([](const SimPeer& p) { return p.inRoom; }); })) return false;
    for (SimPeer& p : peers_) SendTo(p.peer, wire::CreateObject{"Player", {}}, true);
    return PumpUntil([&] { return AllPeers([](const SimPeer& p) { return p.hasObject; }); });
  }

  void SendState(const SimPeer& peer) {
    wire::ObjectState state{peer.objectId, {}};
    state.pose.animation.resize(sizeof(std::uint64_t));
    std::uint64_t now = NowMicros();
    std::memcpy(state.pose.animation.data(), &now, sizeof(now));
    SendTo(peer.peer, state, false);
  }

  void Drain(bool record) {
    ENetEvent event;
    for (int got = enet_host_service(host_, &event, 0); got > 0;
         got = enet_host_check_events(host_, &event)) {
      SimPeer& peer = peers_[reinterpret_cast<std::size_t>(event.peer->data)];
      if (event.type == ENET_EVENT_TYPE_CONNECT) OnConnected(peer);
      if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
      OnPacket(peer, {event.packet->data, event.packet->dataLength}, record);
      enet_packet_destroy(event.packet);
    }
  }

  // The service cuts off a connection that does not greet it within seconds.
  void OnConnected(SimPeer& peer) {
    peer.connected = true;
    // ENet would thin out a peer's unreliable sends after the set-up's reliable burst; the
    // measure is of the service, so the simulated peers send everything.
    enet_peer_throttle_configure(peer.peer, 5000, 2, 0);
    if (service_ == Service::Rooms) SendTo(peer.peer, wire::Hello{"wobble-rumble", "1", "eu"}, true);
  }

  void OnPacket(SimPeer& peer, std::span<const std::uint8_t> bytes, bool record) {
    const wire::ObjectPose* pose = nullptr;
    std::optional<wire::ServerMessage> relayed;
    std::optional<wire::ClientMessage> echoed;
    if (service_ == Service::Echo) {
      echoed = wire::DecodeClientMessage(bytes);
      if (echoed && std::holds_alternative<wire::ObjectState>(*echoed))
        pose = &std::get<wire::ObjectState>(*echoed).pose;
    } else if ((relayed = wire::DecodeServerMessage(bytes))) {
      if (auto* joined = std::get_if<wire::RoomJoined>(&*relayed)) {
        peer.inRoom = true;
        peer.actor = joined->actor;
      } else if (auto* created = std::get_if<wire::ObjectCreated>(&*relayed);
                 created && created->owner == peer.actor) {
        peer.objectId = created->objectId;
        peer.hasObject = true;
      } else if (auto* state = std::get_if<wire::ObjectStateRelay>(&*relayed)) {
        pose = &state->pose;
      }
    }
    if (!record || !pose || pose->animation.size() != sizeof(std::uint64_t)) return;
    std::uint64_t sentAt = 0;
    std::memcpy(&sentAt, pose->animation.data(), sizeof(sentAt));
    latencies.push_back(static_cast<std::uint32_t>(NowMicros() - sentAt));
  }

  template <class Pred>
  bool AllPeers(Pred pred, std::size_t stride = 1) {
    for (std::size_t i = 0; i < peers_.size(); i += stride)
      if (!pred(peers_[i])) return false;
    return true;
  }

  bool PumpUntil(const std::function<bool()>& done) {
    enet_host_flush(host_);
    auto deadline = Clock::now() + kSetUpLimit;
    while (!done()) {
      if (Clock::now() > deadline) return false;
      Drain(false);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  Service service_;
  std::vector<int> rooms_;
  std::uint16_t lobbyPort_;
  int gameHosts_;
  ENetHost* host_ = nullptr;
  std::vector<SimPeer> peers_;
};

struct LoadResult {
  std::vector<std::uint32_t> latencies;  // microseconds
  std::uint64_t expected = 0;
  std::uint64_t datagrams = 0;
  double serviceCpuPercent = 0;
  bool ready = false;
};

class RelayLoad {
 public:
  RelayLoad(Service service, int rooms) : service_(service), rooms_(rooms) {}

  LoadResult Run() {
    LoadResult result;
    if (!target_.Start(service_, rooms_)) return result;
    SplitProcessors(target_.process.pid());
    int shardCount = std::min(ClientThreads(), rooms_);
    for (int s = 0; s < shardCount; ++s) {
      std::vector<int> rooms;
      for (int r = s; r < rooms_; r += shardCount) rooms.push_back(r);
      shards_.push_back(
          std::make_unique<ClientShard>(service_, rooms, target_.lobbyPort, GameHostsFor(rooms_)));
    }
    std::atomic<int> ready{0}, failed{0};
    std::latch go(1);
    Clock::time_point start, end;
    std::vector<std::jthread> threads;
    for (auto& shard : shards_)
      threads.emplace_back([&, s = shard.get()] {
        if (!s->SetUp()) ++failed;
        ++ready;
        s->Idle(go);
        if (failed == 0) s->Stream(start, end);
      });
    while (ready < shardCount) WaitAndDrainOutput();
    SplitProcessors(target_.process.pid());  // again: the service's threads all exist by now
    long ticksBefore = CpuTicks(target_.process.pid());
    start = Clock::now();
    end = start + kStreamTime;
    go.count_down();
    while (Clock::now() < end) WaitAndDrainOutput();
    long ticks = CpuTicks(target_.process.pid()) - ticksBefore;
    threads.clear();
    if (failed > 0) return result;
    result.ready = true;
    double seconds = std::chrono::duration<double>(kStreamTime).count();
    result.serviceCpuPercent = 100.0 * double(ticks) / double(sysconf(_SC_CLK_TCK)) / seconds;
    for (auto& shard : shards_) {
      result.latencies.insert(result.latencies.end(), shard->latencies.begin(), shard->latencies.end());
      result.expected += shard->sent * (kPeersPerRoom - 1);
      result.datagrams += shard->datagrams;
    }
    return result;
  }

 private:
  // The service logs a line per connection; its pipe must not fill up.
  void WaitAndDrainOutput() {
    std::this_thread::sleep_for(10ms);
    target_.process.DrainOutput();
  }

  Service service_;
  int rooms_;
  ServiceUnderTest target_;
  std::vector<std::unique_ptr<ClientShard>> shards_;
};

std::uint32_t Percentile(std::vector<std::uint32_t>& sorted, double p) {
  if (sorted.empty()) return 0;
  return sorted[std::min(sorted.size() - 1, std::size_t(p * double(sorted.size())))];
}

void RunRelayLoad(benchmark::State& state, Service service) {
  enet_initialize();
  LoadResult result;
  for (auto _ : state) result = RelayLoad(service, int(state.range(0))).Run();
  if (!result.ready) {
    state.SkipWithError("the service or peers did not get ready");
    return;
  }
  std::sort(result.latencies.begin(), result.latencies.end());
  state.counters["p50_us"] = Percentile(result.latencies, 0.50);
  state.counters["p99_us"] = Percentile(result.latencies, 0.99);
  state.counters["service_cpu_pct"] = result.serviceCpuPercent;
  // The service's processor time per copy delivered: the cost of the relay itself, whatever
  // the simulated peers manage to take in.
  double copiesPerSecond =
      double(result.latencies.size()) / std::chrono::duration<double>(kStreamTime).count();
  state.counters["service_us_per_copy"] =
      copiesPerSecond > 0 ? result.serviceCpuPercent * 1e4 / copiesPerSecond : 0;
  state.counters["delivered_pct"] =
      result.expected ? 100.0 * double(result.latencies.size()) / double(result.expected) : 0;
  // How many relayed states share a datagram: each datagram is a system call on either side.
  state.counters["states_per_datagram"] =
      result.datagrams ? double(result.latencies.size()) / double(result.datagrams) : 0;
}

void BM_RelayRooms(benchmark::State& state) { RunRelayLoad(state, Service::Rooms); }
void BM_RelayEcho(benchmark::State& state) { RunRelayLoad(state, Service::Echo); }

// Rooms of ten: 100 rooms (1,000 peers), 400 (4,000), 1,000 (10,000), all in one process.
BENCHMARK(BM_RelayRooms)->Arg(100)->Arg(400)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_RelayEcho)->Arg(100)->Arg(400)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace room_relay_bench
}  // namespace wr::bench

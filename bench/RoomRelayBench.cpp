// Relay latency of wobble-rooms under load, beside a plain ENet echo of the same traffic:
// rooms of ten peers, each peer streaming its object's state at 20 Hz. The peers are
// simulated here, on ENet hosts of up to 4000 connections each; the services run as their
// own processes (one per 400 rooms, ENet's ceiling being 4095 connections a host).
//
//   wr_bench --benchmark_filter=Relay
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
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
constexpr int kRoomsPerProcess = 400;
constexpr auto kStatePeriod = 50ms;  // 20 Hz
constexpr auto kStreamTime = 5s;
constexpr auto kSetUpLimit = 30s;
constexpr std::size_t kConnectBatch = 200;

// With two or more processors allowed, the simulated peers keep the first and the services
// share the last, so neither steals the other's time slices. The processors are those the
// bench was started with.
void SplitProcessors(const std::vector<std::unique_ptr<test::TestProcess>>& services) {
  static const cpu_set_t allowed = [] {
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof(set), &set);
    return set;
  }();
  if (CPU_COUNT(&allowed) < 2) return;
  int first = -1, last = -1;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &allowed)) {
      if (first < 0) first = cpu;
      last = cpu;
    }
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(last, &one);
  for (const auto& service : services) sched_setaffinity(service->pid(), sizeof(one), &one);
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  sched_setaffinity(0, sizeof(one), &one);
}

std::uint64_t NowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// Processor time a process has used, in clock ticks.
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

enum class Service { Rooms, Echo };

struct SimPeer {
  ENetPeer* peer = nullptr;
  bool connected = false;
  std::int32_t actor = 0;
  std::uint32_t objectId = 0;
  bool hasObject = false;
  bool inRoom = false;
};

// One ENet host holding the simulated peers of one service process.
struct PeerHost {
  ENetHost* host = nullptr;
  std::vector<SimPeer> peers;
  ~PeerHost() {
    if (host) enet_host_destroy(host);
  }
};

template <class Message>
void SendTo(ENetPeer* peer, const Message& message, bool reliable) {
  std::vector<std::uint8_t> bytes = wire::Encode(message);
  ENetPacket* packet =
      enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  enet_peer_send(peer, reliable ? 0 : 1, packet);
}

struct LoadResult {
  std::vector<std::uint32_t> latencies;  // microseconds
  std::uint64_t expected = 0;
  double serviceCpuPercent = 0;
  bool ready = false;
};

class RelayLoad {
 public:
  RelayLoad(Service service, int rooms) : service_(service), rooms_(rooms) {}

  LoadResult Run() {
    LoadResult result;
    if (!StartServices()) return result;
    SplitProcessors(processes_);
    if (!Connect() || !EnterRooms()) return result;
    result.ready = true;
    std::vector<long> ticksBefore;
    for (auto& p : processes_) ticksBefore.push_back(CpuTicks(p->pid()));
    auto start = Clock::now();
    Stream(result);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    long ticks = 0;
    for (std::size_t i = 0; i < processes_.size(); ++i)
      ticks += CpuTicks(processes_[i]->pid()) - ticksBefore[i];
    result.serviceCpuPercent = 100.0 * double(ticks) / double(sysconf(_SC_CLK_TCK)) / seconds;
    return result;
  }

 private:
  int ProcessCount() const { return (rooms_ + kRoomsPerProcess - 1) / kRoomsPerProcess; }

  bool StartServices() {
    for (int i = 0; i < ProcessCount(); ++i) {
      auto process = std::make_unique<test::TestProcess>();
      std::uint16_t port = test::FreeLoopbackPort(test::PortKind::Udp);
      std::vector<std::string> argv =
          service_ == Service::Rooms
              ? std::vector<std::string>{WR_ROOMS_EXE, "--port", std::to_string(port),
                                         "--region",   "eu",     "--max-peers-per-room",
                                         "10"}
              : std::vector<std::string>{WR_ENET_ECHO_EXE, std::to_string(port)};
      if (!process->Start(argv) || !process->WaitForOutput("listening", 3s)) return false;
      processes_.push_back(std::move(process));
      ports_.push_back(port);
    }
    return true;
  }

  bool Connect() {
    for (int i = 0; i < ProcessCount(); ++i) {
      auto& host = hosts_.emplace_back(std::make_unique<PeerHost>());
      int rooms = std::min(kRoomsPerProcess, rooms_ - i * kRoomsPerProcess);
      host->host = enet_host_create(nullptr, std::size_t(rooms * kPeersPerRoom), 2, 0, 0);
      if (!host->host) return false;
      ENetAddress address{};
      enet_address_set_host_ip(&address, "127.0.0.1");
      address.port = ports_[std::size_t(i)];
      host->peers.resize(std::size_t(rooms * kPeersPerRoom));
      // In batches: thousands of handshakes at once overflow the sockets' buffers.
      for (std::size_t p = 0; p < host->peers.size(); ++p) {
        host->peers[p].peer = enet_host_connect(host->host, &address, 2, 0);
        host->peers[p].peer->data = reinterpret_cast<void*>(p);
        if (p % kConnectBatch == kConnectBatch - 1 && !PumpUntil([&] { return host->peers[p].connected; }))
          return false;
      }
    }
    return PumpUntil([&] { return AllPeers([](const SimPeer& p) { return p.connected; }); });
  }

  // Rooms: make or join room "bench-N", create the peer's object. The echo needs none.
  bool EnterRooms() {
    if (service_ == Service::Echo) return true;
    ForEachPeer([](SimPeer& p, std::size_t) {
      SendTo(p.peer, wire::Hello{"wobble-rumble", "1", "eu"}, true);
    });
    ForEachPeer([](SimPeer& p, std::size_t index) {
      if (index % kPeersPerRoom != 0) return;
      wire::CreateRoom create;
      create.name = "bench-" + std::to_string(index / kPeersPerRoom);
      create.maxPeers = kPeersPerRoom;
      SendTo(p.peer, create, true);
    });
    if (!PumpUntil([&] { return AllPeers([](const SimPeer& p) { return p.inRoom; }, kPeersPerRoom); }))
      return false;
    ForEachPeer([](SimPeer& p, std::size_t index) {
      if (index % kPeersPerRoom != 0)
        SendTo(p.peer, wire::JoinRoom{"bench-" + std::to_string(index / kPeersPerRoom)}, true);
    });
    if (!PumpUntil([&] { return AllPeers([](const SimPeer& p) { return p.inRoom; }); })) return false;
    ForEachPeer([](SimPeer& p, std::size_t) { SendTo(p.peer, wire::CreateObject{"Player", {}}, true); });
    return PumpUntil([&] { return AllPeers([](const SimPeer& p) { return p.hasObject; }); });
  }

  // Every peer sends at 20 Hz, spread evenly over the period; each copy that comes back to
  // a peer is one latency sample.
  void Stream(LoadResult& result) {
    std::size_t total = 0;
    for (auto& host : hosts_) total += host->peers.size();
    const auto start = Clock::now();
    const auto end = start + kStreamTime;
    std::uint64_t sent = 0;
    while (Clock::now() < end) {
      auto elapsed = Clock::now() - start;
      std::uint64_t due =
          std::uint64_t(double(total) * std::chrono::duration<double>(elapsed) / kStatePeriod);
      for (; sent < due; ++sent) SendState(sent % total);
      for (auto& host : hosts_) enet_host_flush(host->host);
      Drain(&result);
      if (sent % 1024 == 0) DrainServiceOutput();
    }
    auto drainEnd = Clock::now() + 200ms;
    while (Clock::now() < drainEnd) Drain(&result);
    result.expected = sent * (kPeersPerRoom - 1);
  }

  void SendState(std::size_t index) {
    PeerHost& host = *hosts_[index / std::size_t(kRoomsPerProcess * kPeersPerRoom)];
    SimPeer& peer = host.peers[index % std::size_t(kRoomsPerProcess * kPeersPerRoom)];
    wire::ObjectState state{peer.objectId, {}};
    state.pose.animation.resize(sizeof(std::uint64_t));
    std::uint64_t now = NowMicros();
    std::memcpy(state.pose.animation.data(), &now, sizeof(now));
    SendTo(peer.peer, state, false);
  }

  void Drain(LoadResult* result) {
    ENetEvent event;
    for (auto& host : hosts_) {
      while (enet_host_service(host->host, &event, 0) > 0) {
        SimPeer& peer = host->peers[reinterpret_cast<std::size_t>(event.peer->data)];
        if (event.type == ENET_EVENT_TYPE_CONNECT) OnConnected(peer);
        if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
        OnPacket(peer, {event.packet->data, event.packet->dataLength}, result);
        enet_packet_destroy(event.packet);
      }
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

  void OnPacket(SimPeer& peer, std::span<const std::uint8_t> bytes, LoadResult* result) {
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
    if (!result || !pose || pose->animation.size() != sizeof(std::uint64_t)) return;
    std::uint64_t sentAt = 0;
    std::memcpy(&sentAt, pose->animation.data(), sizeof(sentAt));
    result->latencies.push_back(static_cast<std::uint32_t>(NowMicros() - sentAt));
  }

  // The services log a line per connection; their pipes must not fill up.
  void DrainServiceOutput() {
    for (auto& process : processes_) process->DrainOutput();
  }

  template <class Fn>
  void ForEachPeer(Fn fn) {
    std::size_t index = 0;
    for (auto& host : hosts_)
      for (SimPeer& peer : host->peers) fn(peer, index++);
    for (auto& host : hosts_) enet_host_flush(host->host);
  }

  template <class Pred>
  bool AllPeers(Pred pred, std::size_t stride = 1) {
    for (auto& host : hosts_)
      for (std::size_t i = 0; i < host->peers.size(); i += stride)
        if (!pred(host->peers[i])) return false;
    return true;
  }

  bool PumpUntil(const std::function<bool()>& done) {
    auto deadline = Clock::now() + kSetUpLimit;
    while (!done()) {
      if (Clock::now() > deadline) return false;
      Drain(nullptr);
      DrainServiceOutput();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  Service service_;
  int rooms_;
  std::vector<std::unique_ptr<test::TestProcess>> processes_;
  std::vector<std::uint16_t> ports_;
  std::vector<std::unique_ptr<PeerHost>> hosts_;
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
    state.SkipWithError("the services or peers did not get ready");
    return;
  }
  std::sort(result.latencies.begin(), result.latencies.end());
  state.counters["p50_us"] = Percentile(result.latencies, 0.50);
  state.counters["p99_us"] = Percentile(result.latencies, 0.99);
  state.counters["service_cpu_pct"] = result.serviceCpuPercent;
  state.counters["delivered_pct"] =
      result.expected ? 100.0 * double(result.latencies.size()) / double(result.expected) : 0;
}

void BM_RelayRooms(benchmark::State& state) { RunRelayLoad(state, Service::Rooms); }
void BM_RelayEcho(benchmark::State& state) { RunRelayLoad(state, Service::Echo); }

// Rooms of ten: 100 rooms (1,000 peers), 400 (one full process), 1,000 (three processes).
BENCHMARK(BM_RelayRooms)->Arg(100)->Arg(400)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_RelayEcho)->Arg(100)->Arg(400)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace room_relay_bench
}  // namespace wr::bench

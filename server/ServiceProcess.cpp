/*
 * Builds the hosts of one process and spreads them over threads. The constructor makes the lobby
 * and the game hosts, each with its own room service; Listen then opens their ports, and Run
 * serves them until the stop flag is set. The services share one directory and one set of player
 * counts. The totals at the end add up what the separate services report.
 */
#include "ServiceProcess.h"

#include <sched.h>

#include <algorithm>
#include <thread>

#include "ServiceLoop.h"

namespace rooms {

namespace service_process {
constexpr std::size_t kMaxConnectionsPerHost = 4095;  // ENet's own ceiling

// Counts the processors in this process's affinity mask, which may be fewer than the machine has.
// If the mask cannot be read, one is assumed.
int ProcessorsAllowed() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

std::string Address(const std::string& host, int port) { return host + ":" + std::to_string(port); }

HostPort Advertised(const ServiceOptions& options) {
  return options.advertise.value_or(HostPort{options.bind, options.port});
}

// The process's rooms are shared evenly over the game hosts, as the lobby deals them.
std::size_t RoomsPerGameHost(const ServiceOptions& options) {
  // Rounds up, so the shares never add up to less than maxRooms: 5000 rooms over 3 hosts give 1667
  // each. gamePorts must not be zero; the constructor calls this only for game hosts.
  return std::size_t(options.config.maxRooms + options.gamePorts - 1) / std::size_t(options.gamePorts);
}

// Entry 0 is the address of hosts_[1], since the lobby is not in this list. The ports follow the
// same plus i rule as the constructor's.
std::vector<std::string> GameHostAddresses(const ServiceOptions& options) {
  HostPort advertised = Advertised(options);
  std::vector<std::string> addresses;
  for (int i = 1; i <= options.gamePorts; ++i)
    addresses.push_back(Address(advertised.host, advertised.port + i));
  return addresses;
}
}  // namespace service_process

ServiceProcess::ServiceProcess(const ServiceOptions& options, RoomDirectory& directory, ServiceLog log)
    : options_(options), directory_(directory), gameHosts_(service_process::GameHostAddresses(options)) {
  int hostCount = 1 + options.gamePorts;
  int wanted = options.threads > 0 ? options.threads : service_process::ProcessorsAllowed();
  threads_ = std::clamp(wanted, 1, hostCount);
  HostPort advertised = service_process::Advertised(options);
  for (int i = 0; i < hostCount; ++i) {
    // The server has to exist before the service that is given it, hence the optional filled in
    // below. Members are destroyed in reverse, so the service goes before its server.
    auto& host = hosts_.emplace_back(std::make_unique<Host>(static_cast<std::uint16_t>(options.port + i)));
    ServiceConfig config = options.config;
    config.address = service_process::Address(advertised.host, advertised.port + i);
    ServiceLinks links{&players_, nullptr};
    if (i == 0)
      links.gameHosts = &gameHosts_;
    else
      config.maxRooms = static_cast<int>(service_process::RoomsPerGameHost(options));
    host->service.emplace(std::move(config), host->server, directory_, log, links);
  }
}

std::string ServiceProcess::Listen() {
  for (auto& host : hosts_)
    if (std::string error =
            host->server.Listen(options_.bind, host->port, service_process::kMaxConnectionsPerHost);
        !error.empty())
      return error;
  return {};
}

// The game hosts are dealt over the threads in turn; the lobby, light, joins the first.
void ServiceProcess::Run(const std::atomic<bool>& stop) {
  // Sized once and never grown, as the helper threads hold references into it. With 3 threads and
  // 5 game hosts, the first loop gets the lobby and hosts 1 and 4, the second 2 and 5, the third
  // 3.
  std::vector<ServiceLoop> loops(static_cast<std::size_t>(threads_));
  loops[0].Add(hosts_[0]->server, *hosts_[0]->service);
  for (std::size_t i = 1; i < hosts_.size(); ++i)
    loops[(i - 1) % loops.size()].Add(hosts_[i]->server, *hosts_[i]->service);
  // Declared after the loops so that it is destroyed first: each jthread joins in its destructor,
  // while the loops are still alive.
  std::vector<std::jthread> helpers;
  for (std::size_t i = 1; i < loops.size(); ++i)
    helpers.emplace_back([&loops, &stop, i] { loops[i].Run(stop); });
  loops[0].Run(stop);
}

std::size_t ServiceProcess::roomCount() const {
  std::size_t rooms = 0;
  for (const auto& host : hosts_) rooms += host->service->roomCount();
  return rooms;
}

std::size_t ServiceProcess::sessionCount() const {
  std::size_t sessions = 0;
  for (const auto& host : hosts_) sessions += host->service->sessionCount();
  return sessions;
}

ServiceCounters ServiceProcess::counters() const {
  ServiceCounters total;
  for (const auto& host : hosts_) {
    total.droppedPackets += host->service->counters().droppedPackets;
    total.cutOffPeers += host->service->counters().cutOffPeers;
  }
  return total;
}

}  // namespace rooms

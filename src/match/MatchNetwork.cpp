/*
 * Holds one raw pointer to the session. Running() tests it on every call, so an idle session reads
 * as offline while still installed.
 */
#include "match/MatchNetwork.h"

namespace wr {
namespace match_network {
MatchNetwork* installed = nullptr;
}  // namespace match_network

MatchNetwork* MatchNetwork::Running() {
  MatchNetwork* n = match_network::installed;
  return n && n->IsGameRunning() ? n : nullptr;
}

void MatchNetwork::Install(MatchNetwork* network) { match_network::installed = network; }

MatchNetwork* MatchNetwork::Installed() { return match_network::installed; }

}  // namespace wr

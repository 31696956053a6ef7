/*
 * Finds out whether the online service can be reached, through a probe connection or the session's
 * live one. Update alternates between a wait of retrySeconds and an attempt limited by
 * attemptSeconds, and EndAttempt closes each attempt with a result. Reachable is final and stops
 * the probing.
 */
#include "frontend/coop/ServiceReachability.h"

#include "online/NetworkManager.h"
#include "platform/net/ServerSettings.h"

namespace wr {

void ServiceReachability::Awake() {
  probe_.events.connected = [this] { answered_ = true; };
}

void ServiceReachability::Update(float dt) {
  if (reachability_ == Reachability::Reachable) return;
  // The session's own connection answers the question without another one.
  if (NetworkManager* session = NetworkManager::Instance; session && session->client().isConnected())
    return EndAttempt(Reachability::Reachable);
  if (!attempting_) {
    retryIn_ -= dt;
    if (retryIn_ <= 0) StartAttempt();
    return;
  }
  probe_.Service();
  attemptLeft_ -= dt;
  // The answer is checked before the time limit, so one that arrives in the last frame still
  // counts.
  if (answered_)
    EndAttempt(Reachability::Reachable);
  else if (!probe_.isConnecting() || attemptLeft_ <= 0)
    EndAttempt(Reachability::Unreachable);
}

void ServiceReachability::OnDisable() {
  // Passing the current value drops the attempt without changing the last result.
  if (attempting_) EndAttempt(reachability_);
  // Must follow EndAttempt, which sets the full wait; zero lets the first Update after re-enabling
  // try at once.
  retryIn_ = 0;
}

// The region the session uses, else the settings' default one.
void ServiceReachability::StartAttempt() {
  ServerSettings settings = ServerSettings::Load();
  NetworkManager* session = NetworkManager::Instance;
  std::string region =
      session && !session->CurrentRegion().empty() ? session->CurrentRegion() : settings.defaultRegion;
  ServerAddress address = settings.AddressFor(region);
  probe_.appId = settings.appId;
  probe_.appVersion = settings.appVersion;
  // Cleared before Connect, so an answer to an earlier attempt cannot count for this one.
  answered_ = false;
  attemptLeft_ = attemptSeconds;
  attempting_ = probe_.Connect(address.host, address.port, region);
  if (!attempting_) EndAttempt(Reachability::Unreachable);
}

void ServiceReachability::EndAttempt(Reachability result) {
  attempting_ = false;
  probe_.Disconnect();
  reachability_ = result;
  retryIn_ = retrySeconds;
}

}  // namespace wr

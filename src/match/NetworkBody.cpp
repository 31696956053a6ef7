/*
 * Carries a body's pose and animation between peers. On the owner, Update samples the transform
 * and animator and hands the result to sendPose. Elsewhere OnPose queues arrivals in time order,
 * and Update blends the two around a slightly past moment and applies the blend to the body.
 */
#include "match/NetworkBody.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace wr {
namespace network_body {
// These bits travel between peers: packing and Apply must agree on them.
constexpr std::uint8_t kWalkBit = 1, kGrabBit = 2, kFallBit = 4;

Vec3 ToVec(const std::array<float, 3>& p) { return {p[0], p[1], p[2]}; }
// The array holds x, y, z, w, while the Quat constructor takes w first.
Quat ToQuat(const std::array<float, 4>& r) { return Quat(r[3], r[0], r[1], r[2]); }
}  // namespace network_body

std::vector<std::uint8_t> NetworkBody::PackAnimation(bool walk, bool grab, bool fall) {
  std::uint8_t bits = 0;
  if (walk) bits |= network_body::kWalkBit;
  if (grab) bits |= network_body::kGrabBit;
  if (fall) bits |= network_body::kFallBit;
  return {bits};
}

wire::ObjectPose NetworkBody::Interpolate(const Sample& a, const Sample& b, double time) {
  double span = b.time - a.time;
  // Samples at 1.00 and 1.05 asked for 1.02 give t = 0.4. Equal times leave no span to divide by,
  // so b is taken whole.
  float t = span > 0 ? static_cast<float>(std::clamp((time - a.time) / span, 0.0, 1.0)) : 1.f;
  Vec3 p = glm::mix(network_body::ToVec(a.pose.position), network_body::ToVec(b.pose.position), t);
  Quat q = glm::slerp(network_body::ToQuat(a.pose.rotation), network_body::ToQuat(b.pose.rotation), t);
  wire::ObjectPose out;
  out.position = {p.x, p.y, p.z};
  out.rotation = {q.x, q.y, q.z, q.w};
  // Bits cannot be blended, so a's animation holds until b is fully reached.
  out.animation = t < 1 ? a.pose.animation : b.pose.animation;
  return out;
}

void NetworkBody::BecomeRemote() {
  isMine = false;
  if (auto* body = GetComponent<Rigidbody>()) body->SetKinematic(true);
}

// Keeps samples_ sorted by time, which the search in Follow relies on; a pose with an equal time
// is still accepted.
void NetworkBody::OnPose(const wire::ObjectPose& pose, double time) {
  // Unreliable delivery may reorder: a pose older than the newest one is stale.
  if (!samples_.empty() && time < samples_.back().time) return;
  samples_.push_back({time, pose});
  while (samples_.size() > kKeptPoses) samples_.pop_front();
}

void NetworkBody::Update(float dt) {
  if (isMine)
    Stream(dt);
  else
    Follow();
}

void NetworkBody::Stream(float dt) {
  sendTimer_ -= dt;
  // The timer is not reset while sendPose is empty, so a pose goes out on the first Update after
  // it is set.
  if (sendTimer_ > 0 || !sendPose) return;
  sendTimer_ = kSendInterval;
  sendPose(CurrentPose());
}

wire::ObjectPose NetworkBody::CurrentPose() const {
  wire::ObjectPose pose;
  Vec3 p = transform().position();
  Quat q = transform().rotation();
  pose.position = {p.x, p.y, p.z};
  pose.rotation = {q.x, q.y, q.z, q.w};
  if (const auto* animator = GetComponentInChildren<Animator>(true))
    pose.animation =
        PackAnimation(animator->GetBool("Walk"), animator->GetBool("Grab"), animator->GetBool("Fall"));
  return pose;
}

void NetworkBody::Follow() {
  if (samples_.empty()) return;
  double renderTime = Time::time() - kRenderDelay;
  // The last pose at or before the render time, and the one after it.
  std::size_t next = 0;
  while (next < samples_.size() && samples_[next].time <= renderTime) ++next;
  // Before the oldest sample both picks are the first one, and past the newest both are the last,
  // so the body holds still there instead of extrapolating.
  const Sample& before = samples_[next == 0 ? 0 : next - 1];
  const Sample& after = samples_[std::min(next, samples_.size() - 1)];
  Apply(Interpolate(before, after, renderTime));
}

void NetworkBody::Apply(const wire::ObjectPose& pose) {
  Vec3 p = network_body::ToVec(pose.position);
  if (auto* body = GetComponent<Rigidbody>())
    body->MovePosition(p);
  else
    transform().SetPosition(p);
  transform().SetRotation(network_body::ToQuat(pose.rotation));
  auto* animator = GetComponentInChildren<Animator>(true);
  // A pose packed without an animator has no animation byte; the bools then keep their values.
  if (!animator || pose.animation.empty()) return;
  std::uint8_t bits = pose.animation[0];
  animator->SetBool("Walk", bits & network_body::kWalkBit);
  animator->SetBool("Grab", bits & network_body::kGrabBit);
  animator->SetBool("Fall", bits & network_body::kFallBit);
}

}  // namespace wr

/*
 * Backs the component with a Bullet body whose origin is the centre of mass rather than the
 * object's origin, so poses pass through ObjectPose and SetObjectPose, which convert between the
 * two. Rebuild assembles the compound shape from the collider parts; SyncParts later shifts its
 * children in place, or marks the body dirty when the shape has to be assembled again. Settings
 * such as mass, freezing, gravity and sleep are stored first and then pushed to Bullet by
 * ApplyMassAndFlags, which ends by running ApplyGravity and ApplyActivation.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace wr {
namespace {
// Bullet takes a mass of zero to mean an immovable body, so a dynamic one is kept above it.
constexpr float kMinMass = 1e-4f;
constexpr float kDefaultSleepThreshold = 0.1f;

// Drag as a per-second slowdown like v' = v / (1 + drag * dt) per step, expressed as Bullet's
// damping, which scales the velocity by (1 - damping)^dt.
btScalar DampingForDrag(float drag, float dt) {
  if (drag <= 0) return 0;
  // With drag 0.05 and a step of 0.02 this is 1 - 1.001^-50, about 0.0488; Bullet then raises
  // 0.9512 to the power 0.02 and the velocity is divided by 1.001 each step.
  return 1 - std::pow(1 + drag * dt, -1 / dt);
}

// The length is squared, so the tolerance is 1e-5 units. W may be near 1 or -1, since a quaternion
// and its negative are the same rotation.
bool IsIdentity(const btTransform& t) {
  return t.getOrigin().length2() < 1e-10f && std::abs(std::abs(t.getRotation().getW()) - 1) < 1e-6f;
}

// Volume of the bounding box, used only as a weight. The floor keeps a flat shape from weighing
// nothing and the total in Rebuild from being zero.
float ShapeVolume(const btCollisionShape& s) {
  btVector3 mn, mx;
  s.getAabb(btTransform::getIdentity(), mn, mx);
  btVector3 d = mx - mn;
  return std::max(d.x() * d.y() * d.z(), 1e-6f);
}
}  // namespace

Rigidbody::Impl::Impl(Rigidbody& rb) : self(rb), world(PhysicsWorld::Get()) {
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, &compound);
  body = std::make_unique<btRigidBody>(info);
  body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);  // gravity is set per body
  body->setUserIndex(static_cast<int>(PhysicsObjectKind::Body));
  body->setUserPointer(this);
  body->setSleepingThresholds(kDefaultSleepThreshold, kDefaultSleepThreshold);
  body->setDamping(0, DampingForDrag(0.05f, Time::fixedDeltaTime()));
  ApplyMassAndFlags();
}

Rigidbody::Impl::~Impl() = default;

// Steps back from the centre of mass along the body's own axes: with centerOfMass (0, 1, 0) and no
// rotation, a body at (0, 1, 0) gives an object at the origin.
btTransform Rigidbody::Impl::ObjectPose() const {
  return body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -centerOfMass);
}

void Rigidbody::Impl::SetObjectPose(const btTransform& pose, bool teleport) {
  btTransform t = pose * btTransform(btQuaternion::getIdentity(), centerOfMass);
  body->setWorldTransform(t);
  // Bullet derives a kinematic body's speed from the gap between these two poses; closing it makes
  // a teleport count as no motion.
  if (teleport) body->setInterpolationWorldTransform(t);
  // A kinematic body is awake in the steps it is moved, so Bullet takes its speed from the move
  // (and wakes what it touches); left still, it falls asleep like a resting body.
  if (teleport || kinematic()) body->activate(true);
}

void Rigidbody::Impl::Rebuild() {
  // Must be read before centerOfMass changes below, as ObjectPose depends on it; SetObjectPose at
  // the end applies the new centre, so the object stays where it was.
  btTransform pose = ObjectPose();
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  btTransform toLocal = bt::RigidPose(self.transform()).inverse();
  std::vector<btTransform> locals;
  btVector3 weighted(0, 0, 0);
  btScalar total = 0;
  btScalar friction = SIMD_INFINITY, restitution = 0;
  for (Collider::Impl* part : parts) {
    locals.push_back(toLocal * part->WorldPose());
    btScalar w = ShapeVolume(*part->EnsureShape());
    weighted += locals.back().getOrigin() * w;
    total += w;
    friction = std::min(friction, part->self.friction);
    restitution = std::max(restitution, part->self.bounciness);
  }
  // Volumes 1 and 3 at x = 0 and x = 4 put the centre at x = 3, and the children then sit at -3
  // and 1.
  centerOfMass = total > 0 ? weighted / total : btVector3(0, 0, 0);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    btTransform child = locals[i];
    child.setOrigin(child.getOrigin() - centerOfMass);
    // Child i of the compound is parts[i]; SyncParts relies on this order.
    compound.addChildShape(child, parts[i]->EnsureShape());
  }
  // One shape centred on the body (a character's capsule) skips the compound's overhead.
  bool single = parts.size() == 1 && IsIdentity(compound.getChildTransform(0));
  body->setCollisionShape(single ? compound.getChildShape(0) : &compound);
  // Small fast bodies (a thrown grenade) are swept, so they do not pass through thin walls.
  btVector3 mn, mx;
  body->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
  // Half the thinnest side: bounds of 0.2 x 0.4 x 1 give 0.1, so a step longer than 0.1 is swept
  // with a sphere of radius 0.08. Zero, for a body without parts, turns sweeping off.
  btScalar reach = parts.empty() ? 0 : ((mx - mn) * 0.5f)[(mx - mn).minAxis()];
  body->setCcdMotionThreshold(reach);
  body->setCcdSweptSphereRadius(reach * 0.8f);
  // Without parts the friction gathered above is still infinite, hence the fixed value.
  body->setFriction(parts.empty() ? 0.5f : friction);
  body->setRestitution(restitution);
  SetObjectPose(pose, true);
  dirty = false;
}

// Compares transform versions to skip parts that have not changed. A part whose shape no longer
// fits goes into `rescaled` for the caller to handle, and its version is already marked as seen.
void Rigidbody::Impl::SyncParts(TransformVersion objectVersion, std::vector<Collider::Impl*>& rescaled) {
  const Transform* own = &self.transform();
  btTransform toLocal;
  bool haveLocal = false;
  for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
    Collider::Impl* part = parts[i];
    TransformVersion version = part->transform == own ? objectVersion : part->transform->version();
    if (version == part->syncedVersion) continue;
    part->syncedVersion = version;
    if (part->ShapeOutdated()) {
      rescaled.push_back(part);
      continue;
    }
    if (&part->self.gameObject() == &self.gameObject()) continue;  // only its scale can change
    if (!haveLocal) {
      toLocal = bt::RigidPose(self.transform()).inverse();
      haveLocal = true;
    }
    btTransform child = toLocal * part->WorldPose();
    // The centre stays as the last Rebuild left it, even when a part shifts here.
    child.setOrigin(child.getOrigin() - centerOfMass);
    const btTransform& now = compound.getChildTransform(i);
    // A new version need not mean the part moved relative to the body, so the compound is left
    // alone unless the local pose differs.
    if (IsIdentity(now.inverse() * child)) continue;
    if (usesCompound())
      compound.updateChildTransform(i, child, true);
    else
      dirty = true;  // the lone shape moved off the centre: back to a compound
  }
}

// A part that had not caught up with `before` keeps its old version, so SyncParts still notices
// its change.
void Rigidbody::Impl::KeepOwnPartsInStep(TransformVersion before, TransformVersion after) {
  const Transform* own = &self.transform();
  for (Collider::Impl* part : parts)
    if (part->transform == own && part->syncedVersion == before) part->syncedVersion = after;
}

void Rigidbody::Impl::ApplyMassAndFlags() {
  // Read before setMassProps and written back after it, because Bullet marks a body of zero mass
  // as static, which a kinematic one must not be.
  int flags = body->getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (kinematic()) {
    body->setMassProps(0, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    btScalar m = std::max(self.mass_, kMinMass);
    btVector3 inertia(0, 0, 0);
    if (!parts.empty()) body->getCollisionShape()->calculateLocalInertia(m, inertia);
    // A body without shapes still turns like a small ball rather than not at all.
    if (inertia.isZero()) inertia = btVector3(1, 1, 1) * (0.1f * m);
    body->setMassProps(m, inertia);
  }
  body->setCollisionFlags(flags);
  // setMassProps changes only the local inertia; the world-space tensor the solver uses has to be
  // refreshed from it.
  body->updateInertiaTensor();
  body->setAngularFactor(btVector3(frozen[0] ? 0 : 1, frozen[1] ? 0 : 1, frozen[2] ? 0 : 1));
  // A body that cannot turn has no gyroscopic torque: the solver need not work it out.
  int gyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  body->setFlags(fullyFrozen() ? body->getFlags() & ~gyroscopic : body->getFlags() | gyroscopic);
  // Bullet stores gravity as a force, acceleration times mass, so it has to be set again after the
  // mass.
  ApplyGravity();
  ApplyActivation();
}

void Rigidbody::Impl::ApplyActivation() {
  if (sleepThreshold == 0) {
    body->forceActivationState(DISABLE_DEACTIVATION);
    return;
  }
  // A negative value selects the default; SetSleepThreshold clamps at zero, so it never stores
  // one.
  float t = sleepThreshold < 0 ? kDefaultSleepThreshold : sleepThreshold;
  body->setSleepingThresholds(t, t);
  // activate cannot leave DISABLE_DEACTIVATION, so a body that was kept awake has to be forced
  // back to the normal state.
  if (body->getActivationState() == DISABLE_DEACTIVATION || body->getActivationState() == ISLAND_SLEEPING)
    body->forceActivationState(ACTIVE_TAG);
  body->activate(true);
}

void Rigidbody::Impl::ApplyGravity() {
  bool pulled = self.useGravity_ && !kinematic();
  body->setGravity(pulled ? bt::ToBt(world.gravity()) : btVector3(0, 0, 0));
}

// ---- component ----

Rigidbody::Rigidbody() : impl_(std::make_unique<Impl>(*this)) {}

// On the usual path this is a second call for the same body, so BodyDisabled has to accept one
// that has already left.
Rigidbody::~Rigidbody() {
  // Normally OnDisable has run; a body freed without it must still leave the world.
  impl_->world.BodyDisabled(impl_.get());
}

void Rigidbody::Awake() {}
void Rigidbody::OnEnable() { impl_->world.BodyEnabled(impl_.get()); }
void Rigidbody::OnDisable() { impl_->world.BodyDisabled(impl_.get()); }

// Inertia and gravity depend on mass, so everything is reapplied, which also wakes the body. While
// kinematic, the value is only kept for later.
void Rigidbody::SetMass(float m) {
  mass_ = m;
  impl_->ApplyMassAndFlags();
}

void Rigidbody::SetKinematic(bool on) {
  if (on == isKinematic_) return;
  isKinematic_ = on;
  // The index is negative while the body is in no world.
  if (impl_->body->getWorldArrayIndex() >= 0)
    impl_->world.ReaddBody(impl_.get());  // Bullet sorts bodies into kinds when they are added
  else
    impl_->ApplyMassAndFlags();
}

void Rigidbody::SetUseGravity(bool on) {
  useGravity_ = on;
  impl_->ApplyGravity();
}

void Rigidbody::SetFreezeRotation(bool x, bool y, bool z) {
  impl_->frozen[0] = x;
  impl_->frozen[1] = y;
  impl_->frozen[2] = z;
  btVector3 w = impl_->body->getAngularVelocity();
  // The angular factor only scales later changes, so spin already present about a frozen axis
  // would carry on unless removed here.
  impl_->body->setAngularVelocity(btVector3(x ? 0 : w.x(), y ? 0 : w.y(), z ? 0 : w.z()));
  impl_->ApplyMassAndFlags();
}

void Rigidbody::SetSleepThreshold(float t) {
  impl_->sleepThreshold = std::max(t, 0.f);
  impl_->ApplyActivation();
}

// The damping is worked out for the step length at the time of the call.
void Rigidbody::SetDrag(float linear, float angular) {
  float dt = Time::fixedDeltaTime();
  impl_->body->setDamping(DampingForDrag(linear, dt), DampingForDrag(angular, dt));
}

Vec3 Rigidbody::velocity() const { return bt::ToVec(impl_->body->getLinearVelocity()); }

void Rigidbody::SetVelocity(Vec3 v) {
  impl_->body->setLinearVelocity(bt::ToBt(v));
  if (!isKinematic_) impl_->body->activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return bt::ToVec(impl_->body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vec3 v) {
  // With x and z frozen, (1, 2, 3) becomes (0, 2, 0).
  impl_->body->setAngularVelocity(bt::ToBt(v) * impl_->body->getAngularFactor());
  if (!isKinematic_) impl_->body->activate(true);
}

// For a mass of 2 and a step of 0.02, a value of 10 adds 0.1 to the speed as Force, 5 as Impulse
// and 10 as VelocityChange. Kinematic bodies ignore all three.
void Rigidbody::AddForce(Vec3 f, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody& b = *impl_->body;
  b.activate(true);
  switch (mode) {
    case ForceMode::Force:
      b.applyCentralForce(bt::ToBt(f));
      break;  // acts over the next step
    case ForceMode::Impulse:
      b.applyCentralImpulse(bt::ToBt(f));
      break;
    case ForceMode::VelocityChange:
      // Setting the velocity directly bypasses Bullet's linear factor, so it is applied by hand.
      b.setLinearVelocity(b.getLinearVelocity() + bt::ToBt(f) * b.getLinearFactor());
      break;
  }
}

// Works like AddForce, with inertia in place of mass, so the same torque turns a wide body more
// slowly.
void Rigidbody::AddTorque(Vec3 t, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody& b = *impl_->body;
  b.activate(true);
  switch (mode) {
    case ForceMode::Force:
      b.applyTorque(bt::ToBt(t));
      break;
    case ForceMode::Impulse:
      b.applyTorqueImpulse(bt::ToBt(t));
      break;
    case ForceMode::VelocityChange:
      b.setAngularVelocity(b.getAngularVelocity() + bt::ToBt(t) * b.getAngularFactor());
      break;
  }
}

// Only notes the goal; the body does not move here, and a second call replaces the first.
void Rigidbody::MovePosition(Vec3 p) { impl_->targetPosition = bt::ToBt(p); }
void Rigidbody::MoveRotation(Quat q) { impl_->targetRotation = bt::ToBt(glm::normalize(q)); }

// Until the next step a transform moved by code is newer than the body.
Vec3 Rigidbody::position() const {
  if (!impl_->live || transform().version() != impl_->syncedVersion) return transform().position();
  return bt::ToVec(impl_->ObjectPose().getOrigin());
}

Quat Rigidbody::rotation() const {
  if (!impl_->live || transform().version() != impl_->syncedVersion) return transform().rotation();
  return bt::ToQuat(impl_->ObjectPose().getRotation());
}

// A body that merely wants to sleep still counts as awake.
bool Rigidbody::isSleeping() const { return impl_->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::WakeUp() {
  if (!isKinematic_) impl_->body->activate(true);
}

}  // namespace wr

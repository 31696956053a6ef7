#include "platform/physics/RagdollRig.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/LimbJoint.h"
#include "platform/physics/PhysicsWorld.h"

namespace wr {
namespace {
// How the pelvis is pulled toward the character body: the share of the velocity error made
// up each step, and the time in which a distance is closed.
constexpr float kPullShare = 0.35f;
constexpr float kPullTime = 0.12f;
// Further than this from its character the ragdoll was left behind by a teleport.
constexpr float kSnapDistance = 3.f;
// Solver rounds a joint takes part in. Every limb hangs from the pelvis, so the joints hold as
// well after six rounds as after the solver's ten, which were most of a limp rig's cost (four
// let a hard landing pull a limb off).
constexpr int kJointIterations = 6;

// Limb joints twist about their frame's X axis and hinges turn about Z; both frames
// are turned so that these are the child bone's Y (along the limb) and X axes.
const btQuaternion kTwistAlongY(btVector3(0, 0, 1), SIMD_HALF_PI);
const btQuaternion kHingeAboutX(btVector3(0, 1, 0), SIMD_HALF_PI);

int Depth(const Transform* t) {
  int d = 0;
  for (; t; t = t->parent()) ++d;
  return d;
}
}  // namespace

// While limp, the rig owes its bones the limbs' poses and writes them only when something
// reads or moves a bone (drawing, a game piece): a headless round seldom looks at them.
struct RagdollRig::Impl : PhysicsStepListener, PoseSource {
  struct LimbBody {
    const Limb* spec = nullptr;
    Ref<GameObject> bone;  // bones may be destroyed before the rig (children go first)
    btTransform offset;    // capsule relative to the bone
    std::unique_ptr<btCapsuleShape> shape;
    std::unique_ptr<btRigidBody> body;
    Vec3 restPosition{0, 0, 0};
    Quat restRotation{1, 0, 0, 0};
    int parent = -1;
  };

  explicit Impl(RagdollRig& r) : rig(r), world(PhysicsWorld::Get()) { world.AddListener(this); }
  ~Impl() override {
    Teardown();
    world.RemoveListener(this);
  }

  btTransform BonePose(const LimbBody& l) const { return bt::RigidPose(l.bone->transform()) * l.offset; }

  void Build(RagdollMode mode);
  // The character body the limbs belong to (and must not collide with), once it is live.
  void FindCharacter();
  void Teardown();
  void MakeJoint(LimbBody& child);
  // Claims the bones from whatever posed them last; their poses are written on demand.
  void OwePose();
  void ReleaseBones();
  void WritePose() override;
  void BeforeStep() override;
  void AfterStep() override {
    if (active) OwePose();
  }
  void BodyLeaving(Rigidbody::Impl* b) override {
    if (b != character) return;
    for (auto& l : limbs) l.body->setIgnoreCollisionCheck(character->body.get(), false);
    character = nullptr;
  }

  RagdollRig& rig;
  PhysicsWorld& world;
  std::vector<LimbBody> limbs;  // parents before children
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
  Rigidbody::Impl* character = nullptr;
  int pelvis = 0;  // index in `limbs`
  bool active = false;
};

void RagdollRig::Impl::Build(RagdollMode mode) {
  active = mode == RagdollMode::Active;
  for (const Limb& spec : rig.limbs_) {
    Transform* bone = rig.transform().Find(spec.bone);
    if (!bone) {
      Log::Error("ragdoll of '" + rig.gameObject().name() + "' has no bone '" + spec.bone + "'");
      continue;
    }
    LimbBody l;
    l.spec = &spec;
    l.bone = &bone->gameObject();
    l.offset = btTransform(btQuaternion::getIdentity(), bt::ToBt(spec.center));
    l.restPosition = bone->localPosition();
    l.restRotation = bone->localRotation();
    l.shape = std::make_unique<btCapsuleShape>(spec.radius, std::max(spec.length - 2 * spec.radius, 0.f));
    limbs.push_back(std::move(l));
  }
  // Parents are posed before their children, so writing a child's pose is final.
  std::stable_sort(limbs.begin(), limbs.end(), [](auto& a, auto& b) {
    return Depth(&a.bone->transform()) < Depth(&b.bone->transform());
  });
  for (std::size_t i = 0; i < limbs.size(); ++i)
    for (std::size_t j = 0; j < limbs.size(); ++j)
      if (limbs[j].spec->bone == limbs[i].spec->parent) limbs[i].parent = static_cast<int>(j);
  auto root = std::find_if(limbs.begin(), limbs.end(), [](auto& l) { return l.spec->parent.empty(); });
  pelvis = root == limbs.end() ? 0 : static_cast<int>(root - limbs.begin());
  // A limb whose parent bone is missing hangs from the pelvis rather than flying off alone.
  for (std::size_t i = 0; i < limbs.size(); ++i)
    if (limbs[i].parent < 0 && static_cast<int>(i) != pelvis) limbs[i].parent = pelvis;

  Rigidbody* owner = rig.GetComponentInParent<Rigidbody>();
  btVector3 startVelocity = owner ? owner->impl()->body->getLinearVelocity() : btVector3(0, 0, 0);
  for (LimbBody& l : limbs) {
    btScalar mass = active ? std::max(l.spec->mass, 0.01f) : 0;
    btVector3 inertia(0, 0, 0);
    if (active) l.shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, l.shape.get(), inertia);
    info.m_startWorldTransform = BonePose(l);
    info.m_linearDamping = 0.05f;
    info.m_angularDamping = 0.85f;
    info.m_friction = 0.8f;
    l.body = std::make_unique<btRigidBody>(info);
    // Thin limbs move fast when thrown: sweep them so they do not pass through floors.
    l.body->setCcdMotionThreshold(l.spec->radius);
    l.body->setCcdSweptSphereRadius(l.spec->radius * 0.8f);
    if (active) {
      l.body->setLinearVelocity(startVelocity);
    } else {
      int flags = l.body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
      l.body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    for (LimbBody& other : limbs)
      if (other.body && &other != &l) l.body->setIgnoreCollisionCheck(other.body.get(), true);
    world.AddLimb(l.body.get());
    if (!active) l.body->forceActivationState(DISABLE_DEACTIVATION);
  }
  FindCharacter();
  if (active)
    for (LimbBody& l : limbs)
      if (l.parent >= 0) MakeJoint(l);
}

void RagdollRig::Impl::FindCharacter() {
  Rigidbody* owner = rig.GetComponentInParent<Rigidbody>();
  if (!owner || !owner->impl()->live) return;
  character = owner->impl();
  for (LimbBody& l : limbs) l.body->setIgnoreCollisionCheck(character->body.get(), true);
}

void RagdollRig::Impl::MakeJoint(LimbBody& child) {
  LimbBody& parent = limbs[child.parent];
  btTransform childPose = child.body->getWorldTransform();
  // The joint sits at the end of the child's axis nearest the parent.
  btVector3 axis = childPose.getBasis().getColumn(1) * child.shape->getHalfHeight();
  btVector3 parentAt = parent.body->getWorldTransform().getOrigin();
  btVector3 a = childPose.getOrigin() + axis, b = childPose.getOrigin() - axis;
  btVector3 pivot = a.distance2(parentAt) < b.distance2(parentAt) ? a : b;
  btTransform frame(childPose.getRotation() * (child.spec->hinge ? kHingeAboutX : kTwistAlongY), pivot);
  btTransform inParent = parent.body->getWorldTransform().inverse() * frame;
  btTransform inChild = childPose.inverse() * frame;
  std::unique_ptr<btTypedConstraint> joint;
  if (child.spec->hinge) {
    auto hinge = std::make_unique<btHingeConstraint>(*parent.body, *child.body, inParent, inChild);
    hinge->setLimit(-SIMD_HALF_PI, SIMD_HALF_PI);
    joint = std::move(hinge);
  } else {
    joint =
        std::make_unique<LimbJoint>(*parent.body, *child.body, inParent, inChild, SIMD_PI / 3, SIMD_PI / 4);
  }
  joint->setOverrideNumSolverIterations(kJointIterations);
  world.dynamics().addConstraint(joint.get(), true);
  joints.push_back(std::move(joint));
}

void RagdollRig::Impl::Teardown() {
  for (auto& j : joints) world.dynamics().removeConstraint(j.get());
  joints.clear();
  ReleaseBones();
  for (LimbBody& l : limbs) {
    world.RemoveLimb(l.body.get());
    if (active && l.bone) {  // hand the bones back to the animator as they were
      l.bone->transform().SetLocalPosition(l.restPosition);
      l.bone->transform().SetLocalRotation(l.restRotation);
    }
  }
  limbs.clear();
  character = nullptr;
  active = false;
}

void RagdollRig::Impl::BeforeStep() {
  if (limbs.empty()) return;
  if (!character) FindCharacter();  // the body may have become live after the rig
  if (!active) {
    for (LimbBody& l : limbs) {
      if (!l.bone) continue;
      btTransform pose = BonePose(l);
      l.body->setWorldTransform(pose);  // Bullet derives the push speed from the move
      if (pose.getOrigin().distance(l.body->getInterpolationWorldTransform().getOrigin()) > kSnapDistance)
        l.body->setInterpolationWorldTransform(pose);  // a teleport pushes nobody
    }
    return;
  }
  if (!character) return;  // a rig without a body of its own just falls
  btRigidBody& body = *limbs[pelvis].body;
  btVector3 mn, mx;
  character->body->getAabb(mn, mx);
  btVector3 feet = character->ObjectPose().getOrigin();
  // Lying down: the pelvis is pulled to just above the lowest point of the body.
  btVector3 target(feet.x(), mn.y() + limbs[pelvis].spec->radius, feet.z());
  btVector3 error = target - body.getCenterOfMassPosition();
  if (error.length() > kSnapDistance) {
    // The character was teleported (respawn): bring the whole ragdoll along, at rest.
    for (LimbBody& l : limbs) {
      btTransform t = l.body->getWorldTransform();
      t.setOrigin(t.getOrigin() + error);
      l.body->setWorldTransform(t);
      l.body->setInterpolationWorldTransform(t);
      l.body->setLinearVelocity(character->body->getLinearVelocity());
      l.body->setAngularVelocity(btVector3(0, 0, 0));
    }
    return;
  }
  btVector3 wanted = character->body->getLinearVelocity() + error / kPullTime;
  body.activate(true);
  body.setLinearVelocity(body.getLinearVelocity() + (wanted - body.getLinearVelocity()) * kPullShare);
}

void RagdollRig::Impl::OwePose() {
  for (LimbBody& l : limbs)
    if (l.bone) Claim(l.bone->transform());
  SetPoseDue(true);
}

// The bones go back as they are: the pose owed is dropped, as the rest pose replaces it.
void RagdollRig::Impl::ReleaseBones() {
  SetPoseDue(false);
  for (LimbBody& l : limbs)
    if (l.bone) Release(l.bone->transform());
}

void RagdollRig::Impl::WritePose() {
  for (LimbBody& l : limbs) {
    // A bone an animator claimed after the step keeps the animator's pose.
    if (!l.bone || !Holds(l.bone->transform())) continue;
    btTransform pose = l.body->getWorldTransform() * l.offset.inverse();
    l.bone->transform().SetPositionAndRotation(bt::ToVec(pose.getOrigin()), bt::ToQuat(pose.getRotation()));
  }
}

// ---- component ----

RagdollRig::RagdollRig(std::vector<Limb> limbs)
    : limbs_(std::move(limbs)), impl_(std::make_unique<Impl>(*this)) {}

RagdollRig::~RagdollRig() = default;

void RagdollRig::SetMode(RagdollMode m) {
  if (m == mode_) return;
  mode_ = m;
  if (!isActiveAndEnabled()) return;  // built when enabled
  impl_->Teardown();
  if (m != RagdollMode::Disabled) impl_->Build(m);
}

void RagdollRig::OnEnable() {
  if (mode_ != RagdollMode::Disabled) impl_->Build(mode_);
}

void RagdollRig::OnDisable() { impl_->Teardown(); }

void RagdollRig::LateUpdate(float) {
  // After the animator: while limp, physics has the last word on the bones.
  if (impl_->active) impl_->OwePose();
}

void RagdollRig::AddForce(Vec3 force) {
  if (!impl_->active) return;
  btScalar total = 0;
  for (auto& l : impl_->limbs) total += 1 / l.body->getInvMass();
  // Shared by mass, so that every limb speeds up alike and the pose is kept.
  for (auto& l : impl_->limbs) {
    l.body->activate(true);
    l.body->applyCentralForce(bt::ToBt(force) * (1 / l.body->getInvMass() / total));
  }
}

Vec3 RagdollRig::pelvisPosition() const {
  if (!impl_->limbs.empty()) return bt::ToVec(impl_->limbs[impl_->pelvis].body->getCenterOfMassPosition());
  for (const Limb& l : limbs_)
    if (l.parent.empty())
      if (Transform* bone = transform().Find(l.bone)) return bone->TransformPoint(l.center);
  return transform().position();
}

}  // namespace wr

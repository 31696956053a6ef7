/*
 * Runs a Box2D world in the local frame of one object and keeps it in step with the transforms of
 * the bodies and colliders registered with it. Registration puts entries in two lists that hold
 * the component, its Box2D object and the pose last synchronised. A step first carries moves made
 * by code into Box2D, then simulates, then writes awake dynamic bodies back to their transforms.
 * Contacts met on the way are only queued, and receivers hear of them last, when Box2D is no
 * longer stepping. Lengths are divided by 100 going in and multiplied coming out.
 */
#include "platform/physics2d/Physics2DSpace.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Contact2DReceiver.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace wr {
namespace physics2d_space {
constexpr float kScale = Physics2DSpace::kUnitsPerMeter;
constexpr float kMoveEpsilon = 1e-3f;  // units; smaller differences are write-back rounding
constexpr float kTurnEpsilon = 1e-4f;  // radians
constexpr int kVelocityIterations = 8;
constexpr float kMaxTravel = 0.9f * b2_maxTranslation * kScale;  // units a body may travel in a step
constexpr int kPositionIterations = 3;

b2Vec2 ToBox(Vec2 v) { return {v.x / kScale, v.y / kScale}; }
Vec2 FromBox(b2Vec2 v) { return {v.x * kScale, v.y * kScale}; }

Vec2 Rotated(Vec2 v, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

bool Moved(const Physics2DSpace::Pose& a, const Physics2DSpace::Pose& b) {
  return glm::length(a.position - b.position) > kMoveEpsilon || std::abs(a.angle - b.angle) > kTurnEpsilon;
}

b2BodyType ToBoxType(BodyType2D type) {
  switch (type) {
    case BodyType2D::Static:
      return b2_staticBody;
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

Collider2D* ColliderOfFixture(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// The receivers of a collider's notices: its own object's, then its body's object's.
std::vector<Contact2DReceiver*> ReceiversOf(Collider2D& c) {
  std::vector<Contact2DReceiver*> out = c.gameObject().GetComponents<Contact2DReceiver>();
  if (Rigidbody2D* body = c.attachedRigidbody(); body && &body->gameObject() != &c.gameObject())
    for (Contact2DReceiver* r : body->gameObject().GetComponents<Contact2DReceiver>()) out.push_back(r);
  return out;
}

// The Box2D world of one space and the bookkeeping that ties it to the objects.
struct World : b2ContactListener {
  using Pose = Physics2DSpace::Pose;
  struct BodyEntry {
    Rigidbody2D* component;
    b2Body* body = nullptr;
    Pose written;
  };
  struct ColliderEntry {
    Collider2D* component;
    b2Fixture* fixture = nullptr;
    b2Body* ownBody = nullptr;  // a collider without a body stands on a static body of its own
    Pose written;
  };
  struct Notice {
    // Refs rather than plain pointers, since a handler may destroy a collider that a later notice
    // names.
    Ref<Collider2D> a, b;
    bool trigger;
    bool begin;
  };

  explicit World(Physics2DSpace& s) : self(s), world(b2Vec2(0, 0)) { world.SetContactListener(this); }

  void BeginContact(b2Contact* c) override { Record(c, true); }
  void EndContact(b2Contact* c) override { Record(c, false); }
  // Box2D calls this inside its step, when bodies and fixtures may not be changed, and also when a
  // touching fixture is destroyed, so a removed or rebuilt collider queues an end notice too.
  void Record(b2Contact* c, bool begin) {
    Collider2D* a = ColliderOfFixture(c->GetFixtureA());
    Collider2D* b = ColliderOfFixture(c->GetFixtureB());
    if (!a || !b) return;
    bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    notices.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), trigger, begin});
  }

  BodyEntry* FindBody(const Rigidbody2D* r) {
    auto it =
        std::find_if(bodies.begin(), bodies.end(), [r](const BodyEntry& e) { return e.component == r; });
    return it == bodies.end() ? nullptr : &*it;
  }
  ColliderEntry* FindCollider(const Collider2D* c) {
    auto it = std::find_if(colliders.begin(), colliders.end(),
                           [c](const ColliderEntry& e) { return e.component == c; });
    return it == colliders.end() ? nullptr : &*it;
  }

  void CreateBody(BodyEntry& e) {
    Rigidbody2D& r = *e.component;
    e.written = self.PoseOf(r.transform());
    b2BodyDef def;
    def.type = ToBoxType(r.bodyType());
    def.position = ToBox(e.written.position);
    def.angle = e.written.angle;
    def.gravityScale = r.gravityScale();
    def.fixedRotation = r.fixedRotation();
    def.bullet = true;  // small fast pieces (coins, tokens) must not tunnel through pegs
    e.body = world.CreateBody(&def);
  }

  void DestroyShape(ColliderEntry& e) {
    // Destroying the collider's own body takes the fixture with it; on a shared body only the
    // fixture goes and the body stays.
    if (e.ownBody) {
      world.DestroyBody(e.ownBody);
    } else if (e.fixture) {
      e.fixture->GetBody()->DestroyFixture(e.fixture);
    }
    e.fixture = nullptr;
    e.ownBody = nullptr;
  }

  void CreateShape(ColliderEntry& e) {
    Collider2D& c = *e.component;
    Pose pose = self.PoseOf(c.transform());
    Vec2 center = c.offset();
    float angle = 0;
    b2Body* body = nullptr;
    if (BodyEntry* owner = FindBody(c.attachedRigidbody()); owner && owner->body) {
      Pose bodyPose = self.PoseOf(owner->component->transform());
      angle = pose.angle - bodyPose.angle;
      // Brings the collider into the body's frame: the distance between them is turned back by the
      // body's angle, while the collider's offset turns only by the angle between the two. For a
      // body at (100, 0) turned 90 degrees and a collider at (100, 50), the difference (0, 50)
      // becomes (50, 0).
      center = Rotated(pose.position - bodyPose.position, -bodyPose.angle) + Rotated(c.offset(), angle);
      body = owner->body;
    } else {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = ToBox(pose.position);
      def.angle = pose.angle;
      e.ownBody = body = world.CreateBody(&def);
      e.written = pose;
    }
    b2FixtureDef def;
    b2PolygonShape box;
    b2CircleShape circle;
    if (auto* b = dynamic_cast<BoxCollider2D*>(&c)) {
      // SetAsBox takes half sizes: a width of 100 units gives 0.5 m to each side of the centre.
      box.SetAsBox(b->size().x / 2 / kScale, b->size().y / 2 / kScale, ToBox(center), angle);
      def.shape = &box;
    } else if (auto* ci = dynamic_cast<CircleCollider2D*>(&c)) {
      circle.m_radius = ci->radius() / kScale;
      circle.m_p = ToBox(center);
      def.shape = &circle;
    } else {
      return;
    }
    def.isSensor = c.isTrigger();
    // Friction, bounciness and density are copied into the fixture here, so a later change to
    // those fields shows only once the shape is made again.
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.density = c.density;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    e.fixture = body->CreateFixture(&def);
  }

  // Code that moved an object moves its body (or its collider's own static body) with it. A
  // kinematic body travels there during the step, at the speed that takes it there, so it
  // pushes and carries what it meets; the others jump there.
  void FollowTransforms(float dt) {
    for (BodyEntry& e : bodies) {
      if (!e.body) CreateBody(e);
      Pose now = self.PoseOf(e.component->transform());
      // Travel comes before the Moved test because it must run even for an object at rest: the
      // zero distance sets the speed to zero and ends the previous step's motion.
      if (e.body->GetType() == b2_kinematicBody && Travel(e, now, dt)) continue;
      if (!Moved(now, e.written)) continue;
      e.body->SetTransform(ToBox(now.position), now.angle);
      // A jump must leave no speed from an earlier followed move, or the step would carry the body
      // past its target.
      if (e.body->GetType() == b2_kinematicBody) {
        e.body->SetLinearVelocity({0, 0});
        e.body->SetAngularVelocity(0);
      }
      e.body->SetAwake(true);
      e.written = now;
    }
    for (ColliderEntry& e : colliders) {
      // Removing a body leaves its colliders without a fixture; here they get a new shape, on
      // another body above them or on a static one.
      if (!e.fixture) CreateShape(e);
      if (!e.ownBody) continue;
      Pose now = self.PoseOf(e.component->transform());
      if (!Moved(now, e.written)) continue;
      e.ownBody->SetTransform(ToBox(now.position), now.angle);
      e.written = now;
    }
  }

  // Sets a kinematic body's speed so that the step takes it to `now`; false for a move too far
  // for one step (Box2D caps a step's travel), which is a jump.
  bool Travel(BodyEntry& e, const Pose& now, float dt) {
    // Measured from where Box2D has the body, not from the last pose, so leftover error is made
    // up. Moving 10 units in a 0.02 s step gives 500 units/s, which Box2D gets as 5 m/s.
    Vec2 step = now.position - FromBox(e.body->GetPosition());
    if (glm::length(step) > kMaxTravel) return false;
    // Takes the shorter way round: from 350 to 10 degrees the turn is +20, not -340.
    float turn = std::remainder(now.angle - e.body->GetAngle(), 6.2831853f);
    e.body->SetLinearVelocity(ToBox(step / dt));
    e.body->SetAngularVelocity(turn / dt);
    e.written = now;
    return true;
  }

  void WriteBack() {
    Transform& frame = self.transform();
    for (BodyEntry& e : bodies) {
      // Static and kinematic bodies take their pose from the transform, not the other way round.
      if (e.body->GetType() != b2_dynamicBody || !e.body->IsAwake()) continue;
      Transform& t = e.component->transform();
      Vec2 p = FromBox(e.body->GetPosition());
      // The simulation has no depth, so the object's z in the space's frame is read first and
      // kept.
      float depth = frame.InverseTransformPoint(t.position()).z;
      t.SetPosition(frame.TransformPoint({p.x, p.y, depth}));
      if (!e.component->fixedRotation())
        t.SetRotation(frame.rotation() * Euler(0, 0, glm::degrees(e.body->GetAngle())));
      // Read back from the transform instead of copied from the body, so that the next
      // FollowTransforms compares like with like and does not take rounding for a move by code.
      e.written = self.PoseOf(t);
    }
  }

  void Deliver() {
    std::vector<Notice> batch;
    // Handlers may destroy or switch colliders, which can queue new notices; swapping first keeps
    // the loop on a fixed list, and the new ones go out after the next step.
    batch.swap(notices);
    for (const Notice& n : batch) {
      Send(n.a, n.b, n);
      Send(n.b, n.a, n);
    }
  }
  static void Send(const Ref<Collider2D>& self, const Ref<Collider2D>& other, const Notice& n) {
    if (!self || !other) return;
    for (Contact2DReceiver* r : ReceiversOf(*self)) {
      // Checked again for each receiver, since the handler before it may have destroyed the far
      // collider.
      if (!other) return;
      if (n.trigger && n.begin) r->OnTriggerEnter2D(*other);
      if (n.trigger && !n.begin) r->OnTriggerExit2D(*other);
      if (!n.trigger && n.begin) r->OnCollisionEnter2D(*other);
      if (!n.trigger && !n.begin) r->OnCollisionExit2D(*other);
    }
  }

  Physics2DSpace& self;
  b2World world;
  std::vector<BodyEntry> bodies;
  std::vector<ColliderEntry> colliders;
  std::vector<Notice> notices;
};
}  // namespace physics2d_space

struct Physics2DSpace::Impl : physics2d_space::World {
  using World::World;
};

Physics2DSpace::Physics2DSpace() : impl_(std::make_unique<Impl>(*this)) {}
Physics2DSpace::~Physics2DSpace() = default;

void Physics2DSpace::OnEnable() {
  hook_ = Engine::Get().AddStageHook(EngineStage::Physics, [this](float dt) { Step(dt); });
}

// Only the stepping stops; the world and its entries stay in impl_ for a later OnEnable.
void Physics2DSpace::OnDisable() {
  Engine::Get().RemoveStageHook(hook_);
  hook_ = 0;
}

void Physics2DSpace::Step(float dt) {
  impl_->world.SetGravity(physics2d_space::ToBox(gravity));
  impl_->FollowTransforms(dt);
  impl_->world.Step(dt, physics2d_space::kVelocityIterations, physics2d_space::kPositionIterations);
  impl_->WriteBack();
  impl_->Deliver();
}

// The angle is that of the object's right axis seen in the space's frame, between -pi and pi: a
// right axis of (0, 1) gives pi/2.
Physics2DSpace::Pose Physics2DSpace::PoseOf(const Transform& t) const {
  const Transform& frame = transform();
  Vec3 p = frame.InverseTransformPoint(t.position());
  Vec3 right = frame.InverseTransformDirection(t.right());
  return {{p.x, p.y}, std::atan2(right.y, right.x)};
}

void Physics2DSpace::AddBody(Rigidbody2D& body) {
  if (impl_->FindBody(&body)) return;
  impl_->bodies.push_back({&body, nullptr, {}});
  // Must come before the loop below: CreateShape attaches a collider only to an entry that already
  // has its Box2D body.
  impl_->CreateBody(impl_->bodies.back());
  // Colliders that stood alone until now join the body.
  for (auto& e : impl_->colliders)
    if (e.component->attachedRigidbody() == &body) {
      impl_->DestroyShape(e);
      impl_->CreateShape(e);
    }
}

void Physics2DSpace::RemoveBody(Rigidbody2D& body) {
  Impl::BodyEntry* e = impl_->FindBody(&body);
  if (!e) return;
  if (e->body) {
    // Destroying the body frees its fixtures, so the entries drop their pointers to them first.
    for (auto& c : impl_->colliders)
      if (c.fixture && c.fixture->GetBody() == e->body) c.fixture = nullptr;
    impl_->world.DestroyBody(e->body);
  }
  std::erase_if(impl_->bodies, [&body](const Impl::BodyEntry& b) { return b.component == &body; });
}

void Physics2DSpace::AddCollider(Collider2D& collider) {
  if (impl_->FindCollider(&collider)) return;
  impl_->colliders.push_back({&collider, nullptr, nullptr, {}});
  impl_->CreateShape(impl_->colliders.back());
}

void Physics2DSpace::RemoveCollider(Collider2D& collider) {
  if (Impl::ColliderEntry* e = impl_->FindCollider(&collider)) impl_->DestroyShape(*e);
  std::erase_if(impl_->colliders,
                [&collider](const Impl::ColliderEntry& c) { return c.component == &collider; });
}

void Physics2DSpace::RebuildCollider(Collider2D& collider) {
  Impl::ColliderEntry* e = impl_->FindCollider(&collider);
  if (!e) return;
  // A touching collider queues an end notice as its old shape goes, and the new shape's contact is
  // found only in a later step, so receivers hear an exit and then an enter if the two still
  // touch.
  impl_->DestroyShape(*e);
  impl_->CreateShape(*e);
}

void Physics2DSpace::RebuildBody(Rigidbody2D& body) {
  b2Body* b = BodyOf(body);
  if (!b) return;
  // The speed a kinematic body was following its object with is not the body's own: a body
  // let go falls from rest.
  if (b->GetType() == b2_kinematicBody && body.bodyType() != BodyType2D::Kinematic) {
    b->SetLinearVelocity({0, 0});
    b->SetAngularVelocity(0);
  }
  b->SetType(physics2d_space::ToBoxType(body.bodyType()));
  b->SetGravityScale(body.gravityScale());
  b->SetFixedRotation(body.fixedRotation());
  // Box2D does not simulate a sleeping body, so a new gravity scale would have no effect on one
  // until something woke it.
  b->SetAwake(true);
}

b2Body* Physics2DSpace::BodyOf(const Rigidbody2D& body) {
  Impl::BodyEntry* e = impl_->FindBody(&body);
  return e ? e->body : nullptr;
}

}  // namespace wr

/*
 * Plays a layered state machine on a set of bones. Tick chooses transitions, moves the layers'
 * times on and queues the events passed, but it only claims the bones and marks a pose as due.
 * WritePose samples the clips from those stored times and writes the transforms. Parameter setters
 * just store a value for a later Tick to test. Play, SetLayerWeight and ReleaseBones call
 * CatchUpPose before they change anything, so the pose owed still matches the last tick.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Log.h"

namespace wr {
namespace {

using Controller = AnimatorController;
using Type = AnimatorParameterType;

// The rotation replaces the bone's local rotation, while the offset is added to its rest position.
// A zero offset therefore means rest, but an identity rotation does not.
struct BonePose {
  Quat rotation{1, 0, 0, 0};
  Vec3 offset{0};
};

struct Bone {
  Ref<GameObject> object;  // a bone destroyed later is skipped, never dereferenced
  Transform* transform = nullptr;
  Quat restRotation{1, 0, 0, 0};
  Vec3 restPosition{0};
};

struct LayerPlayback {
  int state = 0;
  double time = 0;    // seconds into the state, unwrapped, state and animator speed applied
  int previous = -1;  // the state being faded out, -1 when none
  double previousTime = 0;
  float fade = 0, fadeDuration = 0;
  float weight = 1;
};

// Folds unwrapped state time into the clip. With length 2, time 5 gives 1 for a looping state and
// 2 for one that plays once; a negative time gives 0 in both.
double ClipTime(const Controller::State& s, double time) {
  double len = s.length();
  return s.loop ? std::fmod(std::max(0.0, time), len) : std::clamp(time, 0.0, len);
}

// Overwrites only the channels the clip keys, so the caller must fill `pose` with the fallback
// values first. trackBones turns a track's index into the bone's index in `pose`.
void SampleState(const Controller::State& s, double time, std::vector<BonePose>& pose) {
  if (!s.clip) return;
  float t = static_cast<float>(ClipTime(s, time));
  for (std::size_t k = 0; k < s.clip->tracks.size(); ++k) {
    const BoneTrack& track = s.clip->tracks[k];
    BonePose& p = pose[s.trackBones[k]];
    if (!track.rotation.empty())
      p.rotation = Euler(AnimationClip::Sample(track.rotation, t, s.clip->length, s.loop));
    if (!track.position.empty()) p.offset = AnimationClip::Sample(track.position, t, s.clip->length, s.loop);
  }
}

// Both poses must have the same number of bones. A weight of 1 or more is a plain copy, which
// skips the slerp.
void Mix(std::vector<BonePose>& into, const std::vector<BonePose>& over, float w) {
  if (w >= 1.f) {
    into = over;
    return;
  }
  for (std::size_t i = 0; i < into.size(); ++i) {
    into[i].rotation = glm::slerp(into[i].rotation, over[i].rotation, w);
    into[i].offset = glm::mix(into[i].offset, over[i].offset, w);
  }
}

}  // namespace

struct Animator::Impl {
  std::vector<float> values;
  std::vector<LayerPlayback> layers;
  std::vector<Bone> bones;
  bool bound = false;
  bool registered = false;
  std::vector<BonePose> pose, layerPose, fadePose;
  std::vector<std::string> pendingEvents;
  // Mutable so the const getters can record a name too; each name is logged once per animator.
  mutable std::set<std::string> warned;
};

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)), impl_(std::make_unique<Impl>()) {
  // Values follow the controller's parameter order, so an index from FindParameter is valid here
  // as well. All kinds share one float list, with bools and set triggers held as 0 or 1.
  for (const AnimatorParameter& p : controller_->parameters()) impl_->values.push_back(p.defaultValue);
  for (const Controller::Layer& l : controller_->layers()) {
    LayerPlayback playback;
    playback.weight = l.defaultWeight;
    impl_->layers.push_back(playback);
  }
}

Animator::~Animator() {
  ReleaseBones();
  // The engine may already be gone at shutdown, and OnDisable may have removed this animator
  // before.
  if (impl_->registered && Engine::Exists()) Engine::Get().Service<AnimatorSystem>().Remove(this);
}

void Animator::OnEnable() {
  Engine::Get().Service<AnimatorSystem>().Add(this);
  impl_->registered = true;
}

void Animator::OnDisable() {
  Engine::Get().Service<AnimatorSystem>().Remove(this);
  impl_->registered = false;
}

// ---- parameters ----

namespace {
// A parameter of the wrong type counts as missing and gives -1, which setters ignore and getters
// turn into false or 0.
int FindTyped(const AnimatorController& c, const std::string& name, std::initializer_list<Type> types,
              std::set<std::string>& warned) {
  int i = c.FindParameter(name);
  if (i >= 0 && std::find(types.begin(), types.end(), c.parameters()[i].type) != types.end()) return i;
  if (warned.insert(name).second) Log::Warning("Animator: no parameter '" + name + "' of that kind");
  return -1;
}
}  // namespace

void Animator::SetTrigger(const std::string& name) {
  if (int i = FindTyped(*controller_, name, {Type::Trigger}, impl_->warned); i >= 0) impl_->values[i] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  if (int i = FindTyped(*controller_, name, {Type::Trigger}, impl_->warned); i >= 0) impl_->values[i] = 0;
}
void Animator::SetBool(const std::string& name, bool v) {
  if (int i = FindTyped(*controller_, name, {Type::Bool}, impl_->warned); i >= 0)
    impl_->values[i] = v ? 1.f : 0.f;
}
void Animator::SetInteger(const std::string& name, int v) {
  if (int i = FindTyped(*controller_, name, {Type::Int}, impl_->warned); i >= 0) impl_->values[i] = float(v);
}
void Animator::SetFloat(const std::string& name, float v) {
  if (int i = FindTyped(*controller_, name, {Type::Float}, impl_->warned); i >= 0) impl_->values[i] = v;
}
bool Animator::GetBool(const std::string& name) const {
  // A trigger reads as true from SetTrigger until a transition uses it up or ResetTrigger clears
  // it.
  int i = FindTyped(*controller_, name, {Type::Bool, Type::Trigger}, impl_->warned);
  return i >= 0 && impl_->values[i] != 0;
}
int Animator::GetInteger(const std::string& name) const {
  int i = FindTyped(*controller_, name, {Type::Int}, impl_->warned);
  return i >= 0 ? static_cast<int>(impl_->values[i]) : 0;
}
float Animator::GetFloat(const std::string& name) const {
  int i = FindTyped(*controller_, name, {Type::Float}, impl_->warned);
  return i >= 0 ? impl_->values[i] : 0.f;
}

// ---- layers and states ----

void Animator::SetLayerWeight(int layer, float weight) {
  CatchUpPose();  // the pose owed is the one of the weights it was ticked with
  if (layer >= 0 && layer < static_cast<int>(impl_->layers.size()))
    impl_->layers[layer].weight = std::clamp(weight, 0.f, 1.f);
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(impl_->layers.size())) return 0.f;
  return impl_->layers[layer].weight;
}

std::string Animator::CurrentState(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(impl_->layers.size())) return {};
  return controller_->layers()[layer].states[impl_->layers[layer].state].name;
}

float Animator::NormalizedTime(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(impl_->layers.size())) return 0.f;
  const LayerPlayback& p = impl_->layers[layer];
  const Controller::State& s = controller_->layers()[layer].states[p.state];
  // With length 2, time 5 gives 2.5, which becomes 0.5 for a looping state and 1 for one that
  // plays once.
  double n = p.time / s.length();
  return static_cast<float>(s.loop ? n - std::floor(n) : std::min(n, 1.0));
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  int s = controller_->FindState(layer, state);
  if (s < 0) {
    if (impl_->warned.insert(state).second) Log::Warning("Animator: no state '" + state + "'");
    return;
  }
  CatchUpPose();
  LayerPlayback& p = impl_->layers[layer];
  p.state = s;
  // A normalizedTime of 0.5 in a 2 second state starts at 1 second. Events before that point do
  // not fire, because Advance only looks at time passed from here on.
  p.time = normalizedTime * controller_->layers()[layer].states[s].length();
  // Drops any fade in progress, so the new state shows at full strength at once.
  p.previous = -1;
}

// The bones are looked up again by the next Tick; parameters, states and times are kept.
void Animator::Rebind() {
  ReleaseBones();
  impl_->bound = false;
}

// ---- the frame ----

namespace {

bool Holds(const Controller::Condition& c, float v) {
  switch (c.mode) {
    case ConditionMode::If:
      return v != 0;
    case ConditionMode::IfNot:
      return v == 0;
    case ConditionMode::Equals:
      return v == c.threshold;
    case ConditionMode::NotEqual:
      return v != c.threshold;
    case ConditionMode::Greater:
      return v > c.threshold;
    case ConditionMode::Less:
      return v < c.threshold;
  }
  return false;
}

// A negative exitTime means no time limit. Since p.time is unwrapped, exitTime 1.5 on a looping 2
// second state opens at 3 seconds, midway through the second pass, and stays open. Without
// conditions the exit time alone decides.
bool CanTake(const Controller::Transition& t, const Controller::State& from, const LayerPlayback& p,
             const std::vector<float>& values) {
  if (t.exitTime >= 0 && p.time / from.length() < t.exitTime) return false;
  return std::all_of(t.conditions.begin(), t.conditions.end(),
                     [&](const Controller::Condition& c) { return Holds(c, values[c.parameter]); });
}

// The first match in list order wins, and any-state transitions come before the state's own.
const Controller::Transition* ChooseTransition(const Controller::Layer& layer, const LayerPlayback& p,
                                               const std::vector<float>& values) {
  const Controller::State& current = layer.states[p.state];
  // Without the self check, a condition that stays true would keep re-entering the state it leads
  // to.
  for (const auto& t : layer.anyState)
    if ((t.to != p.state || t.canTransitionToSelf) && CanTake(t, current, p, values)) return &t;
  for (const auto& t : current.transitions)
    if (CanTake(t, current, p, values)) return &t;
  return nullptr;
}

void Take(const Controller::Transition& t, const AnimatorController& c, LayerPlayback& p,
          std::vector<float>& values) {
  // The values are shared by all layers, so a trigger used here is already clear for the layers
  // ticked after this one. Bools and numbers stay as they are.
  for (const auto& cond : t.conditions)
    if (c.parameters()[cond.parameter].type == Type::Trigger) values[cond.parameter] = 0;
  // A zero duration cuts straight over. It must not set `previous`, since WritePose divides by
  // fadeDuration while a fade is on. The old state and time have to be saved before they are
  // overwritten below.
  p.previous = t.duration > 0 ? p.state : -1;
  p.previousTime = p.time;
  p.fade = 0;
  p.fadeDuration = t.duration;
  p.state = t.to;
  p.time = 0;
}

void Advance(const Controller::State& s, double& time, double step, std::vector<std::string>& fired) {
  double from = time;
  time += step;
  if (s.clip)
    s.clip->ForEachEventIn(from, time, s.loop, [&](const AnimationEvent& e) { fired.push_back(e.name); });
}

}  // namespace

void Animator::Tick(float dt) {
  Impl& m = *impl_;
  if (!m.bound) Bind();
  for (std::size_t i = 0; i < m.layers.size(); ++i) {
    const Controller::Layer& layer = controller_->layers()[i];
    LayerPlayback& p = m.layers[i];
    // No transition is looked for during a fade, so a trigger set meanwhile waits until the fade
    // is over. A layer takes at most one transition per tick.
    if (p.previous < 0)
      if (const auto* t = ChooseTransition(layer, p, m.values)) Take(*t, *controller_, p, m.values);
    const Controller::State& s = layer.states[p.state];
    Advance(s, p.time, double(dt) * speed * s.speed, m.pendingEvents);
    // The outgoing state keeps playing, and firing its events, until the fade ends.
    if (p.previous >= 0) {
      const Controller::State& old = layer.states[p.previous];
      Advance(old, p.previousTime, double(dt) * speed * old.speed, m.pendingEvents);
      // The fade counts plain dt, so neither the animator's speed nor the state's changes how long
      // it lasts.
      p.fade += dt;
      if (p.fade >= p.fadeDuration) p.previous = -1;
    }
  }
  // The animator that ran last owes a bone its pose, as it would have written it last.
  for (const Bone& b : m.bones)
    if (b.object) Claim(*b.transform);
  SetPoseDue(!m.bones.empty());
  // Comes last, when all layers have moved on, because receivers may call Play or disable this
  // animator.
  DeliverEvents();
}

void Animator::Bind() {
  Impl& m = *impl_;
  m.bones.clear();
  for (const std::string& path : controller_->bones()) {
    Bone b;
    if (Transform* t = transform().Find(path)) {
      b.object = &t->gameObject();
      b.transform = t;
      // Rest is whatever the transform holds at this moment, so binding must come before this
      // animator's first write.
      b.restRotation = t->localRotation();
      b.restPosition = t->localPosition();
    }
    // A path that is not found still adds an entry, with a null object, to keep the indexes in
    // trackBones lined up.
    m.bones.push_back(b);
  }
  m.pose.assign(m.bones.size(), BonePose{});
  m.bound = true;
}

// The last pose stays on the bones, as it would have been written already.
void Animator::ReleaseBones() {
  CatchUpPose();
  for (const Bone& b : impl_->bones)
    if (b.object) Release(*b.transform);
}

void Animator::WritePose() {
  Impl& m = *impl_;
  if (m.bones.empty()) return;
  // Starting from rest each time lets a bone that no clip keys any more return to rest instead of
  // keeping its last pose.
  for (std::size_t i = 0; i < m.bones.size(); ++i) m.pose[i] = {m.bones[i].restRotation, Vec3(0)};
  for (std::size_t i = 0; i < m.layers.size(); ++i) {
    const LayerPlayback& p = m.layers[i];
    // The base layer always counts in full, whatever weight is stored for it.
    float weight = i == 0 ? 1.f : p.weight;
    if (weight <= 0) continue;
    const Controller::Layer& layer = controller_->layers()[i];
    // Channels a clip does not key keep the pose of the layers below.
    m.layerPose = m.pose;
    SampleState(layer.states[p.state], p.time, m.layerPose);
    if (p.previous >= 0) {
      // Both states are sampled over the same lower layers, then blended: a fade of 0.1 out of 0.4
      // shows a quarter of the new state. The result lands in fadePose, and the swap hands it on
      // without a copy.
      m.fadePose = m.pose;
      SampleState(layer.states[p.previous], p.previousTime, m.fadePose);
      Mix(m.fadePose, m.layerPose, std::clamp(p.fade / p.fadeDuration, 0.f, 1.f));
      m.layerPose.swap(m.fadePose);
    }
    Mix(m.pose, m.layerPose, weight);
  }
  for (std::size_t i = 0; i < m.bones.size(); ++i) {
    const Bone& b = m.bones[i];
    // A bone another animator posed after this one ran keeps that animator's pose.
    if (!b.object || !Holds(*b.transform)) continue;
    // Unchanged values are not written, so the transform's version only moves with the pose.
    Vec3 position = b.restPosition + m.pose[i].offset;
    if (b.transform->localRotation() != m.pose[i].rotation) b.transform->SetLocalRotation(m.pose[i].rotation);
    if (b.transform->localPosition() != position) b.transform->SetLocalPosition(position);
  }
}

void Animator::DeliverEvents() {
  std::vector<std::string> events;
  // Emptying the queue first keeps this loop apart from events queued while receivers run. If
  // delivery stops early, the remaining events are dropped.
  events.swap(impl_->pendingEvents);
  auto notify = [](GameObject& target, const std::string& name) {
    for (Component* c : target.GetComponents<Component>())
      if (c->isActiveAndEnabled()) c->OnAnimationEvent(name);
  };
  for (const std::string& name : events) {
    // A receiver may switch this animator off (a character hidden on elimination).
    if (!isActiveAndEnabled()) return;
    notify(gameObject(), name);
    // The identity check keeps components on this object from being notified twice.
    if (GameObject* receiver = eventReceiver.get(); receiver && receiver != &gameObject())
      notify(*receiver, name);
  }
}

}  // namespace wr

/*
 * Compiles authored layers into the index-based form that animators run on. The constructor stores
 * the parameters first, because conditions are resolved against them, and then compiles the layers
 * in order. Within a layer the states come before the transitions, so that each transition has a
 * compiled state to be attached to. Bone paths from all layers collect in one table, so the same
 * path gets the same index in whichever layer it appears. Every failed check throws out of the
 * constructor, so a partly compiled controller is never handed out.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace wr {
namespace {

void Fail(const std::string& what) { throw std::invalid_argument("AnimatorController: " + what); }

// Duplicate names are not rejected: the first match wins, so no transition can name a later state
// of the same name.
int StateIndex(const AnimatorLayer& layer, std::string_view name) {
  for (std::size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].name == name) return static_cast<int>(i);
  return -1;
}

bool ConditionFits(ConditionMode mode, AnimatorParameterType type) {
  using T = AnimatorParameterType;
  switch (mode) {
    case ConditionMode::If:
    case ConditionMode::IfNot:
      return type == T::Trigger || type == T::Bool;
    case ConditionMode::Equals:
    case ConditionMode::NotEqual:
      return type == T::Int;
    case ConditionMode::Greater:
    case ConditionMode::Less:
      return type == T::Int || type == T::Float;
  }
  return false;
}

void CheckClip(const AnimationClip& clip) {
  if (clip.length <= 0) Fail("clip " + clip.name + " has no length");
  // Equal neighbouring times pass: in a clip of length 1, keys at 0, 0.5, 0.5, 1 are accepted,
  // while 0.5, 0.4 or a key at 1.2 fails.
  auto ordered = [&](const std::vector<Keyframe>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keys[i].time < 0 || keys[i].time > clip.length || (i > 0 && keys[i].time < keys[i - 1].time))
        return false;
    return true;
  };
  for (const BoneTrack& t : clip.tracks)
    if (!ordered(t.rotation) || !ordered(t.position))
      Fail("clip " + clip.name + ": keys of " + t.bone + " out of order");
}

}  // namespace

AnimatorController::AnimatorController(std::vector<AnimatorParameter> parameters,
                                       std::vector<AnimatorLayer> layers)
    : parameters_(std::move(parameters)) {
  if (layers.empty()) Fail("no layers");
  for (const AnimatorLayer& layer : layers) layers_.push_back(CompileLayer(layer));
}

AnimatorController::Layer AnimatorController::CompileLayer(const AnimatorLayer& layer) {
  if (layer.states.empty()) Fail("layer " + layer.name + " has no states");
  Layer out{layer.name, layer.defaultWeight, {}, {}};
  for (const AnimatorState& s : layer.states) {
    State state{s.name, s.clip, s.speed, s.loop, {}, {}};
    if (s.clip) {
      CheckClip(*s.clip);
      // Runs parallel to the clip's tracks: entry i is the bone of track i.
      for (const BoneTrack& t : s.clip->tracks) state.trackBones.push_back(BoneIndex(t.bone));
    }
    out.states.push_back(std::move(state));
  }
  for (const AnimatorTransition& t : layer.transitions) {
    Transition compiled = CompileTransition(layer, t);
    if (t.from == kAnyState) {
      out.anyState.push_back(std::move(compiled));
      continue;
    }
    // The index found in the source layer also fits out.states, since the loop above pushed
    // exactly one compiled state per source state, in the same order.
    int from = StateIndex(layer, t.from);
    if (from < 0) Fail("unknown state " + t.from + " in layer " + layer.name);
    out.states[from].transitions.push_back(std::move(compiled));
  }
  return out;
}

AnimatorController::Transition AnimatorController::CompileTransition(const AnimatorLayer& layer,
                                                                     const AnimatorTransition& t) const {
  int to = StateIndex(layer, t.to);
  if (to < 0) Fail("unknown state " + t.to + " in layer " + layer.name);
  // An empty condition list would count as holding at once, so such a transition needs an exit
  // time to wait for.
  if (t.conditions.empty() && !t.exitTime)
    Fail("transition " + t.from + " -> " + t.to + " has neither conditions nor an exit time");
  // A missing exit time becomes -1, so an authored negative one reads as none too. A negative
  // duration becomes 0, an immediate switch.
  Transition out{to, {}, std::max(0.f, t.duration), t.exitTime.value_or(-1.f), t.canTransitionToSelf};
  for (const AnimatorCondition& c : t.conditions) {
    int p = FindParameter(c.parameter);
    if (p < 0) Fail("unknown parameter " + c.parameter);
    if (!ConditionFits(c.mode, parameters_[p].type)) Fail("condition does not fit parameter " + c.parameter);
    out.conditions.push_back({p, c.mode, c.threshold});
  }
  return out;
}

// Paths "a", "b", "a" give 0, 1, 0. Entries are only appended, so indices already stored in
// trackBones stay valid.
int AnimatorController::BoneIndex(const std::string& path) {
  auto it = std::find(bones_.begin(), bones_.end(), path);
  if (it != bones_.end()) return static_cast<int>(it - bones_.begin());
  bones_.push_back(path);
  return static_cast<int>(bones_.size()) - 1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// A layer out of range gives the same -1 as an unknown name.
int AnimatorController::FindState(int layer, std::string_view name) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const auto& states = layers_[layer].states;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace wr

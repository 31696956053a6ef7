#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace wr {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode;
  float threshold = 0;

  static AnimatorCondition If(std::string p) {
    return {std::move(p), ConditionMode::If};
  }  // trigger set / bool true
  static AnimatorCondition IfNot(std::string p) { return {std::move(p), ConditionMode::IfNot}; }
  static AnimatorCondition Equals(std::string p, int v) {
    return {std::move(p), ConditionMode::Equals, float(v)};
  }
  static AnimatorCondition NotEqual(std::string p, int v) {
    return {std::move(p), ConditionMode::NotEqual, float(v)};
  }
  static AnimatorCondition Greater(std::string p, float v) {
    return {std::move(p), ConditionMode::Greater, v};
  }
  static AnimatorCondition Less(std::string p, float v) { return {std::move(p), ConditionMode::Less, v}; }
};

// Source name of transitions that may leave whichever state is playing.
inline constexpr std::string_view kAnyState = "Any State";

struct AnimatorTransition {
  std::string from;  // a state of the layer or kAnyState
  std::string to;
  std::vector<AnimatorCondition> conditions;     // all must hold; the triggers among them are consumed
  float duration = 0.1f;                         // cross-fade, seconds
  std::optional<float> exitTime = std::nullopt;  // normalized time of `from` before which it may not leave
  bool canTransitionToSelf = false;              // any-state transitions only
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: an empty state, the layers below show through
  float speed = 1;
  bool loop = true;
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1;
  std::vector<AnimatorState> states;  // the first one plays at start
  std::vector<AnimatorTransition> transitions;
};

// Shared, immutable description of an animator: parameters, layers, states and transitions,
// checked and resolved to indices once so animators only compare numbers while they run.
// A misspelt state or parameter throws std::invalid_argument when the controller is built.
class AnimatorController {
 public:
  AnimatorController(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers);

  struct Condition {
    int parameter;
    ConditionMode mode;
    float threshold;
  };
  struct Transition {
    int to;
    std::vector<Condition> conditions;
    float duration;
    float exitTime;  // < 0: none
    bool canTransitionToSelf;
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed;
    bool loop;
    std::vector<int> trackBones;  // bone index of each clip track
    std::vector<Transition> transitions;
    float length() const { return clip ? clip->length : 1.f; }
  };
  struct Layer {
    std::string name;
    float defaultWeight;
    std::vector<State> states;
    std::vector<Transition> anyState;
  };

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<Layer>& layers() const { return layers_; }
  // Every bone path any clip keys, in first-seen order.
  const std::vector<std::string>& bones() const { return bones_; }
  int FindParameter(std::string_view name) const;  // -1 when unknown
  int FindState(int layer, std::string_view name) const;

 private:
  Layer CompileLayer(const AnimatorLayer& layer);
  Transition CompileTransition(const AnimatorLayer& layer, const AnimatorTransition& t) const;
  int BoneIndex(const std::string& path);

  std::vector<AnimatorParameter> parameters_;
  std::vector<Layer> layers_;
  std::vector<std::string> bones_;
};

}  // namespace wr

#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/sounds/Tone.h"

namespace wr {
class AudioClip;
}

namespace wr::synth {

// A float sample buffer that sounds are mixed into. A looping mixdown wraps whatever runs
// past its end round to its start, so the loop point is as smooth as any other moment.
class Mixdown {
 public:
  explicit Mixdown(float seconds, bool loops = false);
  // How many samples a mixdown of `seconds` holds.
  static std::size_t SampleCount(float seconds);
  void Add(const std::vector<float>& sound, float at, float gain = 1);
  void Add(const Tone& tone, float at) { Add(Render(tone), at); }
  float seconds() const;
  // Scaled so the loudest sample reaches `peak` of full scale.
  std::shared_ptr<AudioClip> ToClip(std::string name, float peak = 0.8f) const;
  std::vector<short> ToSamples(float peak = 0.8f) const;

 private:
  std::vector<float> samples_;
  bool loops_;
};

// A clip mixed by `mix` the first time it plays; `seconds`, when known, is the length of what
// `mix` makes, so the clip's length is known before it is mixed.
std::shared_ptr<AudioClip> LazyClip(std::string name, std::function<Mixdown()> mix, bool loops,
                                    float peak = 0.8f, std::optional<float> seconds = {});

}  // namespace wr::synth

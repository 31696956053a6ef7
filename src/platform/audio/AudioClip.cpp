/*
 * Holds a clip's samples, rendering them on first request, and lets the audio device drop its
 * converted copy before the clip goes away.
 */
#include "platform/audio/AudioClipImpl.h"
#include "platform/audio/AudioDevice.h"

namespace wr {

AudioClip::AudioClip(std::string name, std::vector<short> samples, bool loopsCleanly)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      loopsCleanly_(loopsCleanly),
      impl_(std::make_unique<Impl>()) {}

AudioClip::AudioClip(std::string name, Render render, bool loopsCleanly,
                     std::optional<std::size_t> sampleCount)
    : name_(std::move(name)),
      render_(std::move(render)),
      sampleCount_(sampleCount),
      loopsCleanly_(loopsCleanly),
      impl_(std::make_unique<Impl>()) {}

AudioClip::~AudioClip() { AudioDevice::Forget(*this); }

const std::vector<short>& AudioClip::samples() const {
  if (render_) {
    // The renderer is released only after it succeeds, so if it throws, the next call tries again.
    samples_ = render_();
    render_ = nullptr;
  }
  return samples_;
}

float AudioClip::length() const {
  // A declared count is used only until rendering; then the real size counts. 88200 samples give 2
  // seconds.
  const std::size_t count = render_ && sampleCount_ ? *sampleCount_ : samples().size();
  return static_cast<float>(count) / kSampleRate;
}

}  // namespace wr

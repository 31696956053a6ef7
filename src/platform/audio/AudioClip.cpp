#include "platform/audio/AudioClipImpl.h"
#include "platform/audio/AudioDevice.h"

namespace wr {

AudioClip::AudioClip(std::string name, std::vector<short> samples, bool loopsCleanly)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      loopsCleanly_(loopsCleanly),
      impl_(std::make_unique<Impl>()) {}

AudioClip::AudioClip(std::string name, Render render, bool loopsCleanly)
    : name_(std::move(name)),
      render_(std::move(render)),
      loopsCleanly_(loopsCleanly),
      impl_(std::make_unique<Impl>()) {}

AudioClip::~AudioClip() { AudioDevice::Forget(*this); }

const std::vector<short>& AudioClip::samples() const {
  if (render_) {
    samples_ = render_();
    render_ = nullptr;
  }
  return samples_;
}

float AudioClip::length() const { return static_cast<float>(samples().size()) / kSampleRate; }

}  // namespace wr

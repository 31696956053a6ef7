#include "platform/audio/AudioClipImpl.h"
#include "platform/audio/AudioDevice.h"

namespace wr {

AudioClip::AudioClip(std::string name, std::vector<short> samples, bool loopsCleanly)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      loopsCleanly_(loopsCleanly),
      impl_(std::make_unique<Impl>()) {}

AudioClip::~AudioClip() { AudioDevice::Forget(*this); }

float AudioClip::length() const { return static_cast<float>(samples_.size()) / kSampleRate; }

}  // namespace wr

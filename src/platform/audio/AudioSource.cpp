#include <algorithm>
#include <optional>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace wr {
namespace {

// One sound in flight: its own clock decides when it ends; the mixer channel only mirrors it.
struct Voice {
  std::shared_ptr<AudioClip> clip;
  float gain;
  bool loop;
  double elapsed = 0;
  int channel = -1;
};

struct Fade {
  float from, to, seconds;
  bool stopAfter;
  float elapsed = 0;
};

}  // namespace

struct AudioSource::Impl {
  std::optional<Voice> main;
  std::vector<Voice> oneShots;
  std::optional<Fade> fade;
  bool paused = false;

  void Start(Voice& v, const void* owner, float volume) {
    v.channel = AudioDevice::Start(*v.clip, v.loop, owner);
    AudioDevice::SetVolume(v.channel, owner, volume * v.gain);
  }
  // Advances a voice's clock; false once a voice that plays once has run out. A loop never
  // runs out, so its length is not asked for: without a device nothing else would make its
  // samples (a whole song's synthesis, for a clock nobody reads).
  static bool Advance(Voice& v, double dt) {
    if (v.loop) return true;
    v.elapsed += dt;
    return v.elapsed < v.clip->length();
  }
  template <class F>
  void ForEachVoice(F&& f) {
    if (main) f(*main);
    for (Voice& v : oneShots) f(v);
  }
};

AudioSource::AudioSource() : impl_(std::make_unique<Impl>()) {}

AudioSource::~AudioSource() {
  impl_->ForEachVoice([&](Voice& v) { AudioDevice::Halt(v.channel, this); });
}

void AudioSource::Awake() {
  if (playOnAwake && clip) Play();
}

void AudioSource::SetVolume(float v) {
  volume_ = Clamp01(v);
  impl_->fade.reset();
  ApplyVolume();
}

void AudioSource::SetGain(float g) {
  gain_ = Clamp01(g);
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  impl_->ForEachVoice([&](Voice& v) { AudioDevice::SetVolume(v.channel, this, volume_ * gain_ * v.gain); });
}

void AudioSource::Play() {
  if (impl_->main) AudioDevice::Halt(impl_->main->channel, this);
  impl_->main.reset();
  impl_->paused = false;
  if (!clip) return;
  impl_->main = Voice{clip, 1.f, loop};
  impl_->Start(*impl_->main, this, volume_ * gain_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
  if (!c) return;
  impl_->oneShots.push_back(Voice{c, std::max(0.f, volumeScale), false});
  impl_->Start(impl_->oneShots.back(), this, volume_ * gain_);
}

void AudioSource::Stop() {
  impl_->ForEachVoice([&](Voice& v) { AudioDevice::Halt(v.channel, this); });
  impl_->main.reset();
  impl_->oneShots.clear();
  impl_->paused = false;
}

void AudioSource::Pause() {
  impl_->paused = true;
  impl_->ForEachVoice([&](Voice& v) { AudioDevice::SetPaused(v.channel, this, true); });
}

void AudioSource::UnPause() {
  impl_->paused = false;
  impl_->ForEachVoice([&](Voice& v) { AudioDevice::SetPaused(v.channel, this, false); });
}

bool AudioSource::isPlaying() const { return !impl_->paused && (impl_->main || !impl_->oneShots.empty()); }

void AudioSource::FadeTo(float target, float seconds, bool stopAfter) {
  target = Clamp01(target);
  if (seconds <= 0) {
    SetVolume(target);
    if (stopAfter) Stop();
    return;
  }
  impl_->fade = Fade{volume_, target, seconds, stopAfter};
}

void AudioSource::Update(float) {
  // Sound runs in real time: a paused or slowed game does not stretch it.
  float dt = Time::unscaledDeltaTime();
  Impl& m = *impl_;
  if (m.fade) {
    Fade& f = *m.fade;
    f.elapsed += dt;
    float t = std::min(1.f, f.elapsed / f.seconds);
    volume_ = Lerp(f.from, f.to, t);
    ApplyVolume();
    if (t >= 1) {
      bool stop = f.stopAfter;
      m.fade.reset();
      if (stop) Stop();
    }
  }
  if (m.paused) return;
  if (m.main && !Impl::Advance(*m.main, dt)) m.main.reset();
  std::erase_if(m.oneShots, [&](Voice& v) { return !Impl::Advance(v, dt); });
}

void AudioSource::OnDisable() {
  Stop();
  impl_->fade.reset();
}

}  // namespace wr

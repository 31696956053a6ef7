#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wr {

// Synthesized sound: mono 16-bit PCM at 44.1 kHz.
class AudioClip {
 public:
  AudioClip(std::string name, std::vector<short> samples, bool loopsCleanly = false);
  ~AudioClip();
  const std::string& name() const { return name_; }
  float length() const;  // seconds
  const std::vector<short>& samples() const { return samples_; }

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  std::string name_;
  std::vector<short> samples_;
  std::unique_ptr<Impl> impl_;
};

// Plays one clip at a time on a mixer channel. With the dummy driver (headless) playback is
// simulated on the frame clock, so is-playing and fades behave the same.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  void SetVolume(float v);
  void Play();
  void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.f);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  // Fades the volume to `target` over `seconds` (real time); then stops if asked.
  void FadeTo(float target, float seconds, bool stopAfter = false);

  struct Impl;

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  float volume_ = 1.f;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wr

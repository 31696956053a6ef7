#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wr {

// Synthesized sound: mono 16-bit PCM at 44.1 kHz.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  using Render = std::function<std::vector<short>()>;

  AudioClip(std::string name, std::vector<short> samples, bool loopsCleanly = false);
  // A clip made on first use: `render` runs the first time its samples are needed, so a
  // whole library of sounds costs nothing at start-up until each one plays. Given how many
  // samples it will make, its length is known without making them (a clock with no device).
  AudioClip(std::string name, Render render, bool loopsCleanly, std::optional<std::size_t> sampleCount = {});
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  const std::string& name() const { return name_; }
  float length() const;  // seconds
  const std::vector<short>& samples() const;
  // Made to be looped: its end runs straight on into its start (music).
  bool loopsCleanly() const { return loopsCleanly_; }

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  std::string name_;
  mutable Render render_;  // until the samples are made
  mutable std::vector<short> samples_;
  std::optional<std::size_t> sampleCount_;  // what render_ will make, when known
  bool loopsCleanly_;
  std::unique_ptr<Impl> impl_;
};

// Plays one clip at a time (plus one-shots on top) on the mixer. Playback and fades run on
// the real (unscaled) frame clock, also while no audio device is open (headless, tests), so
// is-playing and fades behave the same with and without sound output.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  // Also ends a fade in progress: the volume asked for last wins.
  void SetVolume(float v);
  // A level on top of volume() for the mix (music ducking under a jingle): it leaves the
  // volume and any fade in progress alone. What is heard is volume() * gain().
  float gain() const { return gain_; }
  void SetGain(float g);
  // Starts `clip` from the beginning (cutting off the sound it was playing).
  void Play();
  // Plays `c` once on top of whatever plays, at volume() * volumeScale.
  void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.f);
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  // Fades the volume to `target` over `seconds` (real time); then stops if asked. A new fade
  // replaces the one in progress.
  void FadeTo(float target, float seconds, bool stopAfter = false);

  struct Impl;

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  void ApplyVolume();
  float volume_ = 1.f;
  float gain_ = 1.f;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wr

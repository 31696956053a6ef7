#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

namespace wr {

class SkinData;

// Music, intermission jingles and sound effects, following the two sound settings of the
// save. Lives on the persistent front-end object, so music carries on across scene loads.
// The music ducks under the jingles: it sinks while one sounds and comes back after it.
class AudioManager : public Component {
 public:
  static constexpr float kDuckedLevel = 0.3f;     // of the music's volume, under a full jingle
  static constexpr float kFullDuckJingle = 0.5f;  // a jingle this loud ducks fully; softer, less
  static constexpr float kDuckSeconds = 0.15f;    // quick to make room for the jingle
  static constexpr float kRestoreSeconds = 0.8f;  // gentle on the way back

  // Authored with the content.
  std::vector<std::shared_ptr<AudioClip>> interestialClips;  // 0 opening shot, 1 count-down/banner, 2 results
  std::vector<std::shared_ptr<AudioClip>> mapClips;          // 0 home, 1 first map, 2-4 other maps
  std::vector<std::shared_ptr<AudioClip>> sfxClips;          // by effect id
  Ref<AudioSource> bgmSource;
  Ref<AudioSource> interSource;
  std::vector<Ref<AudioSource>> sfxSources;
  std::uint8_t currentIndexSource = 0;  // effect player to use next
  float currentValueVolume = 0;         // last volume asked for the music

  Ref<SkinData> skinData;  // whose settings say whether music and effects are on

  // Plays effect `index` on the next effect player, cutting the oldest when all are busy. The
  // same effect asked for twice in one frame sounds once (a button's own click on top of the
  // click every button makes would only sound louder).
  void PlaySFX(std::uint8_t index, float volume);
  // Sets the track and its volume; plays it only when music is on.
  void PlayBGM(std::int32_t index, float volumeValue);
  // Fades the music back in to its last volume (the settings' music switch).
  void SetPlayBGM();
  // Fades the music out; it keeps running silently.
  void SetStopBGM();
  void VolumeBGM(float value);
  void StopBGM();
  void PlayInter(std::uint8_t index, float volumeValue);
  void StopInter();

  bool isSoundMusic() const;
  bool isSoundEffect() const;

  void Update(float dt) override;

 private:
  // The music's level under the jingle that sounds now (1 when none does).
  float DuckTarget() const;
  float duckLevel_ = 1;
  std::vector<long long> sfxStartedOnFrame_;  // by effect id
};

}  // namespace wr

/*
 * Plays music, jingles and sound effects, following the player's sound settings. Music and jingles
 * have one source each, while effects take turns on a pool. Update lowers the music's gain while a
 * jingle plays and raises it afterwards; the fades work on the source's volume, so ducking and
 * fading don't overwrite each other.
 */
#include "services/AudioManager.h"

#include <algorithm>

#include "data/SkinData.h"
#include "platform/core/Time.h"

namespace wr {
namespace {
constexpr float kFadeSeconds = 1.f;
constexpr float kStopMusicSeconds = 3.f;
constexpr float kStopInterSeconds = 4.f;
}  // namespace

float AudioManager::DuckTarget() const {
  if (!interSource || !interSource->isPlaying()) return 1;
  // Ducking follows the jingle's loudness: at half of kFullDuckJingle the target lies halfway
  // between 1 and kDuckedLevel, and from kFullDuckJingle up it is kDuckedLevel.
  const float loudness = std::min(1.f, interSource->volume() * interSource->gain() / kFullDuckJingle);
  return 1 - (1 - kDuckedLevel) * loudness;
}

// Real time, like the players themselves: a hit-stop or a paused game does not hold the mix.
void AudioManager::Update(float) {
  const float target = DuckTarget();
  const float seconds = target < duckLevel_ ? kDuckSeconds : kRestoreSeconds;
  // Sized so that the whole way between 1 and kDuckedLevel takes `seconds`; the min and max below
  // stop the level at the target.
  const float step = (1 - kDuckedLevel) * Time::unscaledDeltaTime() / seconds;
  duckLevel_ =
      target < duckLevel_ ? std::max(target, duckLevel_ - step) : std::min(target, duckLevel_ + step);
  if (bgmSource) bgmSource->SetGain(duckLevel_);
}

bool AudioManager::isSoundMusic() const {
  return skinData && skinData->database.playerInfo.settingDatabase.isSoundMusic;
}

bool AudioManager::isSoundEffect() const {
  return skinData && skinData->database.playerInfo.settingDatabase.isSoundEffect;
}

void AudioManager::PlaySFX(std::uint8_t index, float volume) {
  if (!isSoundEffect() || sfxSources.empty()) return;
  if (sfxStartedOnFrame_.size() <= index) sfxStartedOnFrame_.resize(index + 1u, -1);
  // The same clip starts at most once a frame, so simultaneous requests don't pile up; different
  // clips still can. The -1 fill marks clips that have not been played.
  if (sfxStartedOnFrame_[index] == Time::frameCount()) return;
  sfxStartedOnFrame_[index] = Time::frameCount();
  if (AudioSource* source = sfxSources[currentIndexSource].get()) {
    source->SetVolume(volume);
    source->clip = sfxClips[index];
    source->Play();
  }
  // Sources are used in rotation: with four the order is 0, 1, 2, 3, 0.
  currentIndexSource = static_cast<std::uint8_t>((currentIndexSource + 1) % sfxSources.size());
}

void AudioManager::PlayBGM(std::int32_t index, float volumeValue) {
  // Kept even when there is no source or music is off, because SetPlayBGM fades back to this
  // level. SetStopBGM and VolumeBGM leave it unchanged.
  currentValueVolume = volumeValue;
  if (!bgmSource) return;
  bgmSource->SetVolume(volumeValue);
  bgmSource->clip = mapClips[static_cast<std::size_t>(index)];
  if (isSoundMusic()) bgmSource->Play();
}

void AudioManager::SetPlayBGM() {
  if (!bgmSource) return;
  if (!bgmSource->isPlaying()) bgmSource->Play();
  bgmSource->FadeTo(currentValueVolume, kFadeSeconds);
}

void AudioManager::SetStopBGM() {
  if (bgmSource) bgmSource->FadeTo(0, kFadeSeconds);
}

void AudioManager::VolumeBGM(float value) {
  if (bgmSource) bgmSource->FadeTo(value, kFadeSeconds);
}

void AudioManager::StopBGM() {
  if (bgmSource) bgmSource->FadeTo(0, kStopMusicSeconds, true);
}

void AudioManager::PlayInter(std::uint8_t index, float volumeValue) {
  if (!interSource) return;
  interSource->SetVolume(volumeValue);
  interSource->clip = interestialClips[index];
  // Jingles obey the music setting, not the effects one.
  if (isSoundMusic()) interSource->Play();
}

void AudioManager::StopInter() {
  if (interSource) interSource->FadeTo(0, kStopInterSeconds, true);
}

}  // namespace wr

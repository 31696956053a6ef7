#include "services/AudioManager.h"

#include "data/SkinData.h"

namespace wr {
namespace {
constexpr float kFadeSeconds = 1.f;
constexpr float kStopMusicSeconds = 3.f;
constexpr float kStopInterSeconds = 4.f;
}  // namespace

bool AudioManager::isSoundMusic() const {
  return skinData && skinData->database.playerInfo.settingDatabase.isSoundMusic;
}

bool AudioManager::isSoundEffect() const {
  return skinData && skinData->database.playerInfo.settingDatabase.isSoundEffect;
}

void AudioManager::PlaySFX(std::uint8_t index, float volume) {
  if (!isSoundEffect() || sfxSources.empty()) return;
  if (AudioSource* source = sfxSources[currentIndexSource].get()) {
    source->SetVolume(volume);
    source->clip = sfxClips[index];
    source->Play();
  }
  currentIndexSource = static_cast<std::uint8_t>((currentIndexSource + 1) % sfxSources.size());
}

void AudioManager::PlayBGM(std::int32_t index, float volumeValue) {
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
  if (isSoundMusic()) interSource->Play();
}

void AudioManager::StopInter() {
  if (interSource) interSource->FadeTo(0, kStopInterSeconds, true);
}

}  // namespace wr

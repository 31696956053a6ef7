/*
 * Wraps the SDL mixer behind one process-wide state that records who started each channel and
 * which clips hold a converted chunk. Starting a clip converts it if needed, takes a free channel
 * and notes the owner; later calls on that channel act only if the owner still matches. Chunks
 * belong to this code and are freed either when the device closes or when their clip is forgotten,
 * whichever comes first.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/AudioClipImpl.h"
#include "platform/core/Log.h"

namespace wr {

namespace {

constexpr int kChannels = 32;
constexpr int kRate = 44100;

struct DeviceState {
  bool open = false;
  std::vector<const void*> owners;
  std::vector<AudioClip::Impl*> converted;  // clips holding a chunk, freed on Close
};

// Never destroyed: clips held in statics may let go of their chunks after it would be.
DeviceState& State() {
  static DeviceState* s = new DeviceState;
  return *s;
}

// A mono 16-bit WAV image of the samples, so the mixer converts it to the device format once.
std::vector<std::uint8_t> WavImage(const std::vector<short>& samples) {
  auto u32 = [](std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); };
  auto u16 = [](std::uint8_t* p, std::uint16_t v) { std::memcpy(p, &v, 2); };
  std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> w(44 + bytes);
  std::memcpy(&w[0], "RIFF", 4);
  // The RIFF size leaves out its own 8-byte tag and size field: 44 - 8 = 36 header bytes plus the
  // samples.
  u32(&w[4], 36 + bytes);
  std::memcpy(&w[8], "WAVEfmt ", 8);
  u32(&w[16], 16);
  u16(&w[20], 1);  // PCM
  u16(&w[22], 1);  // mono
  u32(&w[24], kRate);
  // Bytes per second: one channel of 2-byte samples, so 88200.
  u32(&w[28], kRate * 2);
  u16(&w[32], 2);
  u16(&w[34], 16);
  std::memcpy(&w[36], "data", 4);
  u32(&w[40], bytes);
  std::memcpy(&w[44], samples.data(), bytes);  // both little-endian on every target we build
  return w;
}

// Returns null for a clip without samples or when conversion fails; a failure is not remembered,
// so the next start tries again.
Mix_Chunk* ChunkOf(const AudioClip& clip) {
  AudioClip::Impl* impl = clip.impl();
  if (!impl->chunk && !clip.samples().empty()) {
    std::vector<std::uint8_t> wav = WavImage(clip.samples());
    // The final 1 makes the mixer close the stream. The chunk has its own converted buffer, so wav
    // may go once this returns.
    impl->chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!impl->chunk)
      Log::Error("Audio: cannot convert clip " + clip.name() + ": " + Mix_GetError());
    else
      State().converted.push_back(impl);
  }
  return impl->chunk;
}

// Guards against stale channel numbers: after a sound ends, the mixer may give its channel to
// another source, which the old owner must not halt or change. The -1 of a failed start is turned
// away here too.
bool Owns(int channel, const void* owner) {
  auto& s = State();
  return s.open && channel >= 0 && channel < static_cast<int>(s.owners.size()) && s.owners[channel] == owner;
}

}  // namespace

bool AudioDevice::Open() {
  auto& s = State();
  if (s.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    Log::Warning(std::string("Audio: no sound output: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) < 0) {
    Log::Warning(std::string("Audio: cannot open the mixer: ") + Mix_GetError());
    // Undoes the subsystem start above, so a failed open leaves nothing running.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  s.owners.assign(kChannels, nullptr);
  s.open = true;
  return true;
}

void AudioDevice::Close() {
  auto& s = State();
  if (!s.open) return;
  // Playback has to stop before the chunks it reads are freed.
  Mix_HaltChannel(-1);
  for (AudioClip::Impl* impl : s.converted) {
    Mix_FreeChunk(impl->chunk);
    // A null chunk lets the clip be converted again after a reopen, and keeps Forget from freeing
    // it twice.
    impl->chunk = nullptr;
  }
  s.converted.clear();
  s.owners.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
}

bool AudioDevice::IsOpen() { return State().open; }

int AudioDevice::Start(const AudioClip& clip, bool loop, const void* owner) {
  auto& s = State();
  if (!s.open) return -1;
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) return -1;
  // Channel -1 asks for the first free one; the loop count is -1 for endless and 0 for a single
  // pass.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(s.owners.size())) return -1;  // all channels busy
  s.owners[channel] = owner;
  return channel;
}

void AudioDevice::Halt(int channel, const void* owner) {
  if (Owns(channel, owner)) Mix_HaltChannel(channel);
}

void AudioDevice::SetVolume(int channel, const void* owner, float volume) {
  // Adding 0.5 rounds to the nearest mixer step: with a maximum of 128, 0.7 gives 90.1 and so 90,
  // where plain truncation would give 89.
  if (Owns(channel, owner))
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
}

void AudioDevice::SetPaused(int channel, const void* owner, bool paused) {
  if (!Owns(channel, owner)) return;
  if (paused)
    Mix_Pause(channel);
  else
    Mix_Resume(channel);
}

void AudioDevice::Forget(const AudioClip& clip) {
  AudioClip::Impl* impl = clip.impl();
  if (!impl->chunk) return;
  auto& s = State();
  // A channel still playing the chunk must stop before the memory goes.
  for (int c = 0; c < static_cast<int>(s.owners.size()); ++c)
    if (Mix_GetChunk(c) == impl->chunk) Mix_HaltChannel(c);
  Mix_FreeChunk(impl->chunk);
  impl->chunk = nullptr;
  // The clip's Impl is about to be destroyed, so Close must not find it in the list.
  std::erase(s.converted, impl);
}

}  // namespace wr

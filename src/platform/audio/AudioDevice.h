#pragma once

namespace wr {

class AudioClip;

// The machine's sound output (SDL2_mixer, 44.1 kHz stereo, 32 mixing channels). The app opens
// it when it runs with a window; while it is closed (headless runs, tests) sources keep their
// exact timing on the frame clock and simply make no sound.
class AudioDevice {
 public:
  // False (with a warning in the log) when the machine has no sound output.
  static bool Open();
  static void Close();
  static bool IsOpen();

  // Mixing channels, for sources: a channel belongs to whoever started on it last.
  static int Start(const AudioClip& clip, bool loop, const void* owner);  // -1: nothing plays
  static void Halt(int channel, const void* owner);
  static void SetVolume(int channel, const void* owner, float volume);
  static void SetPaused(int channel, const void* owner, bool paused);
  // Drops the clip's converted sound (a clip going away).
  static void Forget(const AudioClip& clip);
};

}  // namespace wr
